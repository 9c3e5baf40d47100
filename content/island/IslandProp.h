#pragma once
// One static piece of the island as data: which mesh it uses, where it stands, how big it is,
// what bullets hear when they hit it, and whether it blocks. Nothing here renders or collides;
// the scene builder turns props into instanced meshes and static colliders.
#include "platform/core/MathTypes.h"

namespace content {

// The mesh a prop is drawn with; props of one kind are drawn as one instanced batch.
enum class PropKind { Floor, Wall, Roof, Ramp, MetalCrate, ConcreteBlock, Rock, TreeTrunk, TreeCrown, Grass };

// The solid a prop occupies (its collider, and the bounds the layout checks).
// Box: size is the full extent. Cylinder: size.x (= size.z) is the diameter.
// Wedge: a ramp filling the lower half of its box, rising from the -Z end to the +Z end.
enum class PropShape { Box, Cylinder, Wedge };

struct IslandProp {
    PropKind kind = PropKind::Wall;
    PropShape shape = PropShape::Box;
    eng::Vector3 position{0};  // centre of the bounding box
    float yaw = 0;             // degrees about +Y; positive turns +Z toward +X
    eng::Vector3 size{1};      // full extents before the yaw: x across, y up, z along
    const char* tag = "Concrete";  // surface tag: "Concrete", "Metal" or "Dirt"
    int palette = 0;           // index into IslandPalette()
    bool collider = true;      // a static collider; false for decoration that is walked through

    float bottom() const { return position.y - 0.5f * size.y; }
    float top() const { return position.y + 0.5f * size.y; }
};

// A marked spot on the walkable surface (chest, barrel, spawner, spawn point), facing `yaw`.
struct IslandPlace {
    eng::Vector3 position{0};  // on the surface it stands on
    float yaw = 0;
};

// A doorway: the bottom centre of the opening in the middle of its wall, facing out along yaw.
struct IslandDoor {
    eng::Vector3 position{0};
    float yaw = 0;
    float width = 0, height = 0;
};

}  // namespace content
