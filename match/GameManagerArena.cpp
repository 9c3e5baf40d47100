// The match manager as its combatants' arena: the control inputs they read, and what it does
// with what they report (the roster, the HUD, the plates over the allies).
#include "combatants/Player.h"
#include "match/GameManager.h"
#include "match/PlayerStat.h"
#include "platform/ui/Joystick.h"
#include "presentation/MCamera.h"
#include "storm/StormCircle.h"

namespace game {

StormCircle* GameManager::Storm() const { return TheCircle.Get(); }
MCamera* GameManager::CameraRig() const { return TheCam.Get(); }
Player* GameManager::Followed() const { return TheP.Get(); }

ControlInputs GameManager::Controls() const {
    ControlInputs controls;
    if (leftJoystick) controls.moveStick = leftJoystick->Direction();
    if (rightJoystick) controls.aimStick = rightJoystick->Direction();
    controls.autoShootHeld = AutoShootPressed;
    controls.moveKeys = {X, V};
    return controls;
}

void GameManager::Joined(Player& combatant) {
    ThePlayers.emplace_back(&combatant);
    if (PlayerStat* plate = PlateOver(combatant)) plate->UpdateDetails(combatant, ThePlayerTeam, combatant.Team());
    UpdateDetails();
}

void GameManager::FrameBegun(Player& combatant) {
    if (PlayerStat* plate = PlateOver(combatant)) UpdateStatPos(combatant.transform().position(), plate);
}

void GameManager::HealthChanged(Player& combatant, bool hurt) {
    if (TheP == &combatant) {
        UpdateHealth(combatant.vitals().Shield(), combatant.vitals().Health());
        if (hurt) ActivateDamageUI();
    }
    if (PlayerStat* plate = PlateOver(combatant)) plate->UpdateDetails(combatant, ThePlayerTeam, combatant.Team());
}

void GameManager::SwitchedWeapon(Player& combatant) {
    if (TheP == &combatant) RefreshWeaponIcons();
}

void GameManager::DroppedWeapon(Player&) { RefreshWeaponIcons(); }

void GameManager::Fired(Player&) { RefreshWeaponDetails(); }

void GameManager::Landed(Player& combatant, bool inPod) {
    if (combatant.IsBot()) return;
    // The team the player lands with is the team the HUD calls its own.
    ThePlayerTeam = combatant.Team();
    if (!inPod) return;
    OpenPopupPoints(-2, "Land Ticket");
    if (TheCam) TheCam->ShakeCam(0.2f, 0.2f);
    Show(RainDrop, false);
}

void GameManager::AutoAimTurned(Player&, float yaw) { LookEnemyHelper(yaw); }

void GameManager::TouchFiring(Player&, bool firing) { ChangeSprite(firing); }

void GameManager::AimStickFiring(Player&, bool firing) { ShootIndicatorShow(firing); }

void GameManager::ReloadFrame(Player&, int slot) { ReloadWeapon(slot); }

}  // namespace game
