#pragma once
// What the navigation mesh is built for: the walking agent and the grid the build samples.
// Part of the cache key: any change rebuilds the mesh.
#include <cstdint>

namespace eng {

struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;  // tallest ledge walked up
    float agentMaxSlope = 45.0f;  // degrees
    float cellSize = 0.3f;        // horizontal sampling
    float cellHeight = 0.2f;      // vertical sampling
    // Layers whose static colliders make the ground and the obstacles.
    uint32_t layerMask = 0xffffffffu;
};

}  // namespace eng
