#pragma once
// The human's control: two sticks on a touch device, keys and the mouse on a desktop, the
// aiming line, and the auto-aim that picks an enemy on screen and turns toward it. Only the
// human has it; having it is what makes a combatant the human. On autopilot the human is
// played by a bot's brain instead, and this stays idle.
#include "combatants/CombatantPart.h"

namespace game {

class Arena;

class HumanControl : public CombatantPart {
public:
    // Wiring: the point the mouse looks at, the aiming line shown while a weapon is in hand,
    // and the point the auto-aim turns toward its target with.
    void SetMouseLook(Transform& point) { mouseLook_ = point; }
    void SetAimLine(GameObject& line) { aimLine_ = line; }
    void SetAutoAimLook(Transform& point) { autoAimLook_ = point; }

    void ShowAimLine(bool on);
    // The frame's control: moving, turning, firing, the walk animation and the footsteps.
    void Drive(Arena& arena);

    bool AutoAimOn() const { return autoAim_; }
    void SetAutoAim(bool on) { autoAim_ = on; }
    // The enemy the auto-aim is on, or null.
    Transform* AutoAimTarget() const { return autoAimTarget_.Get(); }
    // The auto-aim's look about (once a second) and its turn toward its target, after the
    // frame's control.
    void AutoAimFrame(Arena& arena);
    // Its look about: the nearest enemy on screen, kept however far while it stays on screen.
    void FindAutoAimTarget();
    // `who` is out: the auto-aim lets go of it.
    void ForgetAutoAimTarget(const Transform& who);
    // The fire button went down: the auto-aim's turn waits this long.
    void HoldAutoAimTurn(float seconds);

private:
    void TouchInput(Arena& arena);
    void DesktopMove(Arena& arena);
    void DesktopFire();
    bool AutoAimEngaged(bool triggerHeld) const;
    void AutoAimTurn(float strength);

    Ref<Transform> mouseLook_;
    Ref<GameObject> aimLine_;
    Ref<Transform> autoAimLook_;
    // The move stick's input this frame (turned into the world once walking).
    Vector3 moveStick_{0.0f};
    bool autoAim_ = false;
    Ref<Transform> autoAimTarget_;
    float nextAutoAimLook_ = 0.0f;
    float autoAimTurnAfter_ = 0.0f;
};

}  // namespace game
