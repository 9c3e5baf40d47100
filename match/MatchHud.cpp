// The HUD's wiring, what it hears, and its screens: the counters, the lobby and the game-over
// screens.
#include "match/MatchHud.h"

#include "combatants/Player.h"
#include "match/BarText.h"
#include "match/MatchFlow.h"
#include "match/PlayerStat.h"
#include "match/Rewards.h"
#include "match/SiblingPart.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "save/SaveKeys.h"

namespace game {

void MatchHud::Wire(HudWidgets widgets) { w_ = std::move(widgets); }

void MatchHud::Subscribe(MatchFlow& flow, Rewards& rewards, Roster& roster) {
    flow.OnPhaseChanged([this](MatchPhase phase) { ShowPhase(phase); });
    rewards.OnCoins([this](const CoinsEarned& earned) { ShowCoins(earned); });
    rewards.OnPoints([this](const PointsEarned& earned) { ShowPoints(earned); });
    rewards.OnPopupsClosed([this] { ClosePopups(); });
    roster.OnAllyPlaced([this](Player& ally) { AddAllyPlate(ally); });
    roster.OnFollowedChanged([this] { RefreshPlates(); });
}

const Roster& MatchHud::roster() const { return SiblingPart(*this, roster_); }
Player* MatchHud::Followed() const { return roster().Followed(); }

void MatchHud::ShowTeamCounters(bool on) { Show(w_.teamCounters, on); }
void MatchHud::ShowPointsCounters(bool on) { Show(w_.pointsCounters, on); }

void MatchHud::ShowCareerPoints(int points) {
    if (w_.careerPoints) w_.careerPoints->SetText(FormatN0(static_cast<int64_t>(points)));
}

void MatchHud::ShowRain(bool on) { Show(w_.rain, on); }

void MatchHud::ShowPhase(MatchPhase phase) {
    Show(w_.inGame, phase == MatchPhase::Playing || phase == MatchPhase::Over);
    Show(w_.lobby, phase == MatchPhase::Lobby);
}

void MatchHud::ShowTeamCounts(Roster::Counts counts) {
    if (w_.allyCount) w_.allyCount->SetText(std::to_string(counts.allies));
    if (w_.enemyCount) w_.enemyCount->SetText(std::to_string(counts.enemies));
}

void MatchHud::ShowAutoAimWarning(bool on) {
    if (w_.autoAimWarning) w_.autoAimWarning->SetInteractable(on);
}

void MatchHud::ShowInStorm(bool on) { Show(w_.inStorm, on); }

bool MatchHud::DefeatShowing() const { return !w_.defeat.empty() && Showing(w_.defeat[0]); }

void MatchHud::ShowDefeat(bool on) {
    for (size_t i = 0; i < w_.defeat.size() && i < 2; ++i) Show(w_.defeat[i], on);
}

void MatchHud::ShowHumanOut(int place) {
    if (DefeatShowing()) return;
    if (w_.placed) w_.placed->SetText("YOU PLACED #" + std::to_string(place));
    if (Get(Prefs(), kFirstPersonView) == 0) ShowDefeat(true);
    Show(w_.controls, false);
    Show(w_.stillIn, true);
    Show(w_.spectating, true);
    Show(w_.gameOver, true);
    Show(w_.winnerMarker, false);
    Show(w_.victory, false);
}

void MatchHud::ShowBackInPlay(const Player& followed) {
    if (!DefeatShowing()) return;
    if (w_.aliveCount) w_.aliveCount->SetText(std::to_string(roster().InPlay().size()));
    if (w_.watchedEliminationCount) w_.watchedEliminationCount->SetText(std::to_string(followed.Eliminated));
    ShowBars(followed.Shield, followed.Health);
    if (w_.name) w_.name->SetText(followed.name());
    ShowDefeat(false);
    Show(w_.controls, true);
    Show(w_.spectating, false);
    Show(w_.stillIn, true);
    Show(w_.gameOver, false);
    if (w_.eliminationCount) w_.eliminationCount->SetText(std::to_string(followed.Eliminated));
    Show(w_.winnerMarker, false);
    Show(w_.victory, false);
}

void MatchHud::ShowGameOver(const Player& followed, bool won, int place) {
    if (GameObject* marker = w_.winnerMarker.Get()) {
        const Vector3 at = followed.transform().position();
        marker->transform().SetPosition({at.x, 0.0f, at.z});
        marker->SetActive(true);
    }
    Show(w_.gameOver, true);
    if (won) {
        Show(w_.victory, true);
        ShowDefeat(false);
        if (w_.eliminationCount) w_.eliminationCount->SetText(std::to_string(followed.Eliminated));
    } else {
        if (!DefeatShowing()) {
            if (w_.placed) w_.placed->SetText("YOU PLACED #" + std::to_string(place));
            if (Get(Prefs(), kFirstPersonView) == 0) ShowDefeat(true);
        }
        Show(w_.victory, false);
    }
    Show(w_.controls, false);
}

void MatchHud::ShowCounters() {
    Player* p = Followed();
    if (!p) return;
    if (w_.aliveCount) w_.aliveCount->SetText(std::to_string(roster().InPlay().size()));
    if (w_.watchedEliminationCount) w_.watchedEliminationCount->SetText(std::to_string(p->Eliminated));
    ShowBars(p->Shield, p->Health);
    if (w_.name) w_.name->SetText(p->name());
    if (!p->IsNpc && w_.eliminationCount) w_.eliminationCount->SetText(std::to_string(p->Eliminated));
}

void MatchHud::ShowBars(float shield, float health) {
    ShowBarValue(w_.shield.Get(), shield, textScratch_);
    ShowBarValue(w_.health.Get(), health, textScratch_);
}

void MatchHud::Joined(Player& combatant) {
    if (PlayerStat* plate = PlateOver(combatant)) plate->UpdateDetails(combatant, roster().PlayerTeam(), combatant.Team);
    ShowCounters();
}

void MatchHud::FrameBegun(Player& combatant) {
    if (PlayerStat* plate = PlateOver(combatant)) KeepPlateOver(combatant.transform().position(), *plate);
}

void MatchHud::HealthChanged(Player& combatant, bool hurt) {
    if (Followed() == &combatant) {
        ShowBars(combatant.Shield, combatant.Health);
        if (hurt) FlashDamage();
    }
    if (PlayerStat* plate = PlateOver(combatant)) plate->UpdateDetails(combatant, roster().PlayerTeam(), combatant.Team);
}

void MatchHud::Landed(Player& combatant, bool inPod) {
    if (!combatant.IsNpc && inPod) ShowRain(false);
}

void MatchHud::FlashDamage() { StartCoroutine(DamageFlash()); }

Routine MatchHud::DamageFlash() {
    // The flash is the player's own pain; watching someone else fight, it stays off.
    const Player* followed = Followed();
    if (Get(Prefs(), kFirstPersonView) == 0 && followed && !followed->IsNpc) Show(w_.damageFlash, true);
    co_await Seconds{1.0f};
    Show(w_.damageFlash, false);
}

}  // namespace game
