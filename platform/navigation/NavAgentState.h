#pragma once
// Inside the navigation library: what the service keeps for one agent.
#include <DetourPathCorridor.h>

#include "platform/core/MathTypes.h"

namespace eng {

struct NavAgentState {
    static constexpr int kMaxPath = 256;
    dtPathCorridor corridor;
    bool onMesh = false;
    bool hasDestination = false;
    bool replan = false;
    bool partial = false;
    uint32_t meshGeneration = 0;
    Vector3 lastPosition{0.0f};
    bool placed = false;
    dtPolyRef targetRef = 0;
    Vector3 target{0.0f};
    Vector3 requested{0.0f};  // as gameplay gave it, before it was put on the mesh
    Vector3 steer{0.0f};
    float sinceReplan = 0.0f;

    NavAgentState() { corridor.init(kMaxPath); }
};

}  // namespace eng
