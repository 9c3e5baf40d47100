#pragma once
// What the combatants report (their Arena's listener), handed on to the parts of the match
// that care, in this order: the roster, the rewards, the camera rig, the HUD.
#include "combatants/CombatantListener.h"
#include "platform/core/Behaviours.h"

namespace game {

class MatchFlow;
class MatchHud;
class Rewards;
class Roster;

class CombatantReports : public CombatantListener {
public:
    void Wire(Roster& roster, Rewards& rewards, MatchFlow& flow, MatchHud& hud);

    void Joined(Player& combatant) override;
    void FrameBegun(Player& combatant) override;
    void HealthChanged(Player& combatant, bool hurt) override;
    void SwitchedWeapon(Player& combatant) override;
    void DroppedWeapon(Player& combatant) override;
    void Fired(Player& combatant) override;
    // The human's landing: its team is the player's, and a landing in the pod costs the
    // ticket, shakes the camera and wipes the rain off the lens.
    void Landed(Player& combatant, bool inPod) override;
    void AutoAimTurned(Player& combatant, float yaw) override;
    void TouchFiring(Player& combatant, bool firing) override;
    void AimStickFiring(Player& combatant, bool firing) override;
    void ReloadFrame(Player& combatant, int slot) override;

private:
    Ref<Roster> roster_;
    Ref<Rewards> rewards_;
    Ref<MatchFlow> flow_;
    Ref<MatchHud> hud_;
};

}  // namespace game
