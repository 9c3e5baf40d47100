#include "match/MatchControls.h"

#include "combatants/Player.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Joystick.h"

namespace game {

void MatchControls::DetectDevice() { touch_ = engine().screen().deviceType != DeviceType::Desktop; }

void MatchControls::SetUpSticks(Player* followed) {
    if (widgets_.aimStick) widgets_.aimStick->gameObject().SetActive(true);
    if (widgets_.autoShoot) widgets_.autoShoot->gameObject().SetActive(false);
    if (followed) followed->AutoAim = false;
}

ControlInputs MatchControls::Inputs() const {
    ControlInputs controls;
    if (widgets_.moveStick) controls.moveStick = widgets_.moveStick->Direction();
    if (widgets_.aimStick) controls.aimStick = widgets_.aimStick->Direction();
    controls.autoShootHeld = autoShootHeld_;
    controls.moveKeys = moveAxes_;
    return controls;
}

void MatchControls::ReadDesktopAxes() {
    if (touch_) return;
    moveAxes_ = {Input().GetAxis("Horizontal"), Input().GetAxis("Vertical")};
}

void MatchControls::AutoShootDown(Player* followed) {
    if (!autoShootHeld_ && followed) followed->WaitShootTimestamp = Time().time() + 0.1f;
    autoShootHeld_ = true;
}

}  // namespace game
