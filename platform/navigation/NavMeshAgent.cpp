/*
 * Passes the agent's requests to the scene's navigation service and answers from the NavAgentState
 * that it owns and the service works on. Enabling registers the agent and disabling unregisters
 * it.
 */
#include "platform/navigation/NavMeshAgent.h"

#include "platform/navigation/NavAgentState.h"
#include "platform/navigation/Navigation.h"

namespace eng {

NavMeshAgent::NavMeshAgent() : state_(std::make_unique<NavAgentState>()) {}
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::OnEnable() { Navigation().Register(*this); }
void NavMeshAgent::OnDisable() { Navigation().Unregister(*this); }

bool NavMeshAgent::isOnNavMesh() const {
    if (!isActiveAndEnabled()) return false;
    // The agent is placed first so that onMesh is current when read; this changes only the state
    // behind the pointer, hence the cast in a const method.
    Navigation().Place(const_cast<NavMeshAgent&>(*this));
    return state_->onMesh;
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!isActiveAndEnabled()) return false;
    return Navigation().SetDestination(*this, target);
}

void NavMeshAgent::ResetPath() {
    state_->hasDestination = false;
    state_->replan = false;
    // The corridor shrinks to its first polygon at its present position, so the agent keeps its
    // place. One polygon remains in it, which is why hasPath also tests hasDestination.
    state_->corridor.reset(state_->corridor.getFirstPoly(), state_->corridor.getPos());
}

bool NavMeshAgent::hasPath() const { return state_->hasDestination && state_->corridor.getPathCount() > 0; }
Vector3 NavMeshAgent::destination() const { return state_->target; }
Vector3 NavMeshAgent::steeringTarget() const { return state_->steer; }

}  // namespace eng
