#pragma once
// The input of a navigation mesh build: world-space triangles of a scene's static colliders.
#include <cstdint>
#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/navigation/NavMeshBuildSettings.h"

namespace eng {

class Scene;

// A solid box (a collider's volume). Triangles alone only give a box's skin, and the floor
// inside a crate would count as walkable; the build fills these.
struct NavVolume {
    Matrix4 worldToLocal{1.0f};
    Vector3 min{0.0f}, max{0.0f};  // in the collider's local axes
};

struct NavGeometry {
    std::vector<float> vertices;  // x, y, z per vertex
    std::vector<int> triangles;   // three vertex indices per triangle
    std::vector<NavVolume> volumes;

    // Every enabled, non-trigger collider without a Rigidbody, on an object whose own flag and
    // every parent's are on (a dormant scene being loaded counts), on a layer of the mask.
    // Movers are not ground. Call on the frame thread.
    static NavGeometry Collect(const Scene& scene, const NavMeshBuildSettings& settings);

    // A hash of the geometry and the settings: the cache key.
    uint64_t Hash(const NavMeshBuildSettings& settings) const;
};

}  // namespace eng
