#pragma once
// An agent on the scene's navigation mesh. It does not walk by itself: gameplay places its
// object (every frame if it likes, which moves the agent) and reads its heading, the
// object's yaw, which the service turns toward the next corner of the path to the
// destination at `angularSpeed` each frame (after the routines). The path is kept and
// repaired from frame to frame, and planned again only when the destination moves far, the
// path breaks, or it was partial. An agent whose object is inactive, or that is disabled, is
// not updated. Needs the scene's Navigation (InstallNavigation).
#include <memory>

#include "platform/core/Behaviours.h"

namespace eng {

struct NavAgentState;

class NavMeshAgent : public Behaviour {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    // Degrees per second.
    float angularSpeed = 120.0f;

    // The object stands on (or just above or below) the mesh.
    bool isOnNavMesh() const;
    // Heads for the point of the mesh nearest `target`. False (and nothing changes) when the
    // agent is not on the mesh, or no part of the mesh is near the target, or it is not finite.
    bool SetDestination(Vector3 target);
    void ResetPath();
    bool hasPath() const;
    // The destination as placed on the mesh.
    Vector3 destination() const;
    // The next corner the heading turns toward (the agent's position when there is none).
    Vector3 steeringTarget() const;

    void OnEnable() override;
    void OnDisable() override;

    NavAgentState& state() const { return *state_; }

private:
    std::unique_ptr<NavAgentState> state_;
};

}  // namespace eng
