#pragma once
// The island's ground and the sea around it as meshes, made at run time from IslandGround's
// shore. The top is flat at height 0 (grass inside, a sand rim the beach width wide); the
// shore drops straight down into the water, so the drawn edge is where the ground ends; a
// sandy shelf slopes away under the water (drawn only: nothing stands on it) and a flat sea
// at the water level reaches IslandGround::kWaterRadius.
//
// The top is cut into rings of jittered points whose count halves toward the middle, so the
// facets are about the same size everywhere; every face is tinted a little differently for
// the low-poly look. The vertex colours carry the palette colours (and whatever the caller
// paints: the town's square and paths), so one white material draws the whole ground.
#include <functional>
#include <vector>

#include "content/island/IslandGround.h"
#include "platform/render/Mesh.h"

namespace content {

struct GroundMeshes {
    eng::MeshPtr top;    // grass and sand at height 0
    eng::MeshPtr shore;  // the drop at the shore and the shelf under the water
    eng::MeshPtr water;  // the sea's surface at kWaterLevel, out to kWaterRadius
    // The solid ground for the physics world and the navigation mesh: the top, and the shore
    // face down to -kThickness. Three indices per triangle.
    std::vector<eng::Vector3> colliderVertices;
    std::vector<int> colliderIndices;
};

struct GroundColours {
    eng::Color grass, sand, water;
    // Within this distance of the centre the ground is cut finer, so that paint can draw on it.
    float fineRadius = 0;
    // Paints a grass facet whose middle is at (x, z): true with `colour` set to change it.
    std::function<bool(eng::Vector2 xz, eng::Color& colour)> paint;
};

// Segments of the shore outline (a multiple of 3 * 2^k so the rings can halve inward).
inline constexpr int kShoreSegments = 192;

// Whether the circle of `margin` around (x, z) lies wholly on the solid top, inside the shore
// line its triangles follow (conservative: near the line it may say no to a circle that fits).
std::function<bool(eng::Vector2 xz, float margin)> GroundTopHolds(const IslandGround& ground);

GroundMeshes BuildGroundMeshes(const IslandGround& ground, const GroundColours& colours);

}  // namespace content
