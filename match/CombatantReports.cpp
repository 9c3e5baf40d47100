#include "match/CombatantReports.h"

#include "combatants/Player.h"
#include "match/MatchFlow.h"
#include "match/MatchHud.h"
#include "match/Rewards.h"
#include "match/Roster.h"
#include "presentation/MCamera.h"

namespace game {

void CombatantReports::Wire(Roster& roster, Rewards& rewards, MatchFlow& flow, MatchHud& hud) {
    roster_ = roster;
    rewards_ = rewards;
    flow_ = flow;
    hud_ = hud;
}

void CombatantReports::Joined(Player& combatant) {
    roster_->Join(combatant);
    hud_->Joined(combatant);
}

void CombatantReports::Landed(Player& combatant, bool inPod) {
    roster_->Landed(combatant);
    if (combatant.IsNpc || !inPod) return;
    rewards_->AwardPoints(-2, "Land Ticket");
    if (MCamera* cam = flow_->CameraRig()) cam->ShakeCam(0.2f, 0.2f);
    hud_->Landed(combatant, inPod);
}

void CombatantReports::FrameBegun(Player& combatant) { hud_->FrameBegun(combatant); }
void CombatantReports::HealthChanged(Player& combatant, bool hurt) { hud_->HealthChanged(combatant, hurt); }
void CombatantReports::SwitchedWeapon(Player& combatant) { hud_->SwitchedWeapon(combatant); }
void CombatantReports::DroppedWeapon(Player& combatant) { hud_->DroppedWeapon(combatant); }
void CombatantReports::Fired(Player& combatant) { hud_->Fired(combatant); }
void CombatantReports::AutoAimTurned(Player& combatant, float yaw) { hud_->AutoAimTurned(combatant, yaw); }
void CombatantReports::TouchFiring(Player& combatant, bool firing) { hud_->TouchFiring(combatant, firing); }
void CombatantReports::AimStickFiring(Player& combatant, bool firing) { hud_->AimStickFiring(combatant, firing); }
void CombatantReports::ReloadFrame(Player& combatant, int slot) { hud_->ReloadFrame(combatant, slot); }

}  // namespace game
