#pragma once
// What a combatant reports of itself as it plays, for whoever shows the match (the HUD, the
// plates, the rewards). The combatant only says what happened; what the match makes of it
// (whether it follows this one, what it draws) is the match's. Eliminations are an event of
// their own (combatants/Elimination.h).
namespace game {

class Player;

class CombatantListener {
public:
    virtual ~CombatantListener() = default;

    // It is in the match (its Start).
    virtual void Joined(Player&) {}
    // Its frame begins (the first thing of ManualUpdate).
    virtual void FrameBegun(Player&) {}
    // Shield or health changed: by a hit (hurt) or a drink.
    virtual void HealthChanged(Player&, bool hurt) { static_cast<void>(hurt); }
    // It made another slot active.
    virtual void SwitchedWeapon(Player&) {}
    // It dropped the weapon of a slot.
    virtual void DroppedWeapon(Player&) {}
    // Its active weapon fired a shot.
    virtual void Fired(Player&) {}
    // Its first frame on the ground; inPod: it came down in its pod.
    virtual void Landed(Player&, bool inPod) { static_cast<void>(inPod); }
    // The human's auto-aim turned toward its target, now at this yaw.
    virtual void AutoAimTurned(Player&, float yaw) { static_cast<void>(yaw); }
    // On a touch device: whether this frame's input fires (the aim stick's look or shot face),
    // and whether the aim stick is pushed past its firing threshold.
    virtual void TouchFiring(Player&, bool firing) { static_cast<void>(firing); }
    virtual void AimStickFiring(Player&, bool firing) { static_cast<void>(firing); }
    // A frame of the timed reload of the followed human's empty slot: the HUD times it, with
    // the slot's fill, and reloads the weapon when it is done.
    virtual void ReloadFrame(Player&, int slot) { static_cast<void>(slot); }
};

}  // namespace game
