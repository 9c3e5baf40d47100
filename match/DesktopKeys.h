#pragma once
// On a desktop the number keys 1 to 4 choose weapon slots and R reloads, through the same
// weapon bar operations as the HUD's buttons.
#include "platform/core/Behaviours.h"

namespace game {

class MatchControls;
class MatchHud;

class DesktopKeys : public Behaviour {
public:
    void Wire(MatchHud& hud, MatchControls& controls);

    void Update() override;

private:
    Ref<MatchHud> hud_;
    Ref<MatchControls> controls_;
};

}  // namespace game
