#pragma once
// The lobby's heading follows the lobby's state: the filling slots while players join, the
// landing-spot panel with its countdown once the countdown runs.
#include "platform/core/Behaviours.h"

namespace content {

class LobbyTitle : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> Waiting;
    // The countdown panel; while it shows, the waiting panel does not.
    eng::Ref<eng::GameObject> Choosing;

    void LateUpdate() override;
};

}  // namespace content
