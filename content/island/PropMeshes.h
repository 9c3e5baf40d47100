#pragma once
// The shared low-poly meshes the island's props are drawn with. Each fills the unit cube
// around the origin exactly, so a prop is drawn by scaling its mesh to the prop's size, and
// every prop of one kind and colour lands in one instanced batch.
//
// Boxes serve floors, walls, roofs and crates; the prism serves trunks (an upright octagon);
// the wedge is a ramp (the lower half of its box, rising from -Z to +Z, as IslandProp says);
// crowns, rocks and grass tufts come in a few seeded variants so that repeats do not show.
#include <array>

#include "content/island/IslandProp.h"
#include "platform/render/Mesh.h"

namespace content {

struct PropMeshes {
    static constexpr int kRockVariants = 3;
    static constexpr int kCrownVariants = 2;

    eng::MeshPtr box, prism, wedge, grass;
    std::array<eng::MeshPtr, kRockVariants> rocks;
    std::array<eng::MeshPtr, kCrownVariants> crowns;

    static PropMeshes Make();
    // The mesh for a prop; `variant` (any number) picks among the seeded variants.
    const eng::MeshPtr& For(PropKind kind, PropShape shape, uint32_t variant) const;
};

}  // namespace content
