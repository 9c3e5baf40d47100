#pragma once
// The player's controls in a match: whether they are touch controls (a phone or a tablet) or
// the keys and the mouse, the touch sticks and the auto-shoot button, and the desktop's
// movement axes, read once a frame while the player is on the ground. Combatants read them
// through their Arena.
#include "combatants/Arena.h"
#include "platform/core/Behaviours.h"

namespace eng {
class Button;
class Joystick;
}  // namespace eng

namespace game {

class Player;

class MatchControls : public Behaviour {
public:
    struct Widgets {
        Ref<eng::Joystick> moveStick;
        Ref<eng::Joystick> aimStick;
        Ref<eng::Button> autoShoot;
    };
    void Wire(const Widgets& widgets) { widgets_ = widgets; }
    // What the scene says before the device is known; DetectDevice decides for the match.
    void SetTouchControls(bool on) { touch_ = on; }
    void DetectDevice();
    bool TouchControls() const { return touch_; }

    // The aim stick up, the auto-shoot button away and the followed combatant's auto-aim off.
    void SetUpSticks(Player* followed);
    ControlInputs Inputs() const;
    void ReadDesktopAxes();

    // The auto-shoot button: held, the player fires at what it aims at; the first shot waits a
    // tenth of a second.
    void AutoShootDown(Player* followed);
    void AutoShootUp() { autoShootHeld_ = false; }

private:
    Widgets widgets_;
    bool touch_ = false;
    bool autoShootHeld_ = false;
    Vector2 moveAxes_{0.0f};
};

}  // namespace game
