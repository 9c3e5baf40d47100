// What the match does when one of its combatants is eliminated. The combatant has settled its
// own side first (down, its loot on the ground, the killer's count: the roster and the plates
// read none of it); the match answers the event in the order below, which the effects must keep:
//   1. the roster lets the combatant go, and the allies' plates are handed out again;
//   2. spectating: when the followed combatant is out, the camera moves on to someone else;
//   3. the coin, where the victim fell, when the human scored;
//   4. the kill screenshot, when the followed combatant scored and screenshots are on;
//   5. the HUD's counters;
//   6. the kill feed's row, and the banner (with its points) when the player scored;
//   7. after the human's own elimination, a break for an ad.
// Whoever else watches the match (the simulator's statistics) subscribes after the match.
#include "combatants/Player.h"
#include "loot/Coin.h"
#include "loot/CoinPool.h"
#include "match/GameManager.h"
#include "match/KillTab.h"
#include "save/SaveKeys.h"
#include "services/GAds.h"

namespace game {

void GameManager::SubscribeToEliminations() {
    EliminationSubscribers& subscribers = Eliminations();
    subscribers.Subscribe([this](const Elimination& e) { LeaveRoster(e); });
    subscribers.Subscribe([this](const Elimination& e) { SpectateAfter(e); });
    subscribers.Subscribe([this](const Elimination& e) { DropCoin(e); });
    subscribers.Subscribe([this](const Elimination& e) { KillScreenshot(e); });
    subscribers.Subscribe([this](const Elimination&) { UpdateDetails(); });
    subscribers.Subscribe([this](const Elimination& e) { ReportElimination(e); });
    subscribers.Subscribe([this](const Elimination& e) { BreakForAd(e); });
}

void GameManager::LeaveRoster(const Elimination& e) {
    for (auto it = ThePlayers.begin(); it != ThePlayers.end(); ++it)
        if (*it == e.eliminated) {
            ThePlayers.erase(it);
            break;
        }
    RefreshStats();
}

void GameManager::SpectateAfter(const Elimination& e) {
    if (TheP != e.eliminated) return;
    Player& victim = *e.eliminated;
    Player* by = e.by;
    if (by && by != &victim && !by->vitals().IsOut())
        AssignNewPlayer(by->transform(), true, victim.Team());
    else
        AssignNewPlayer(victim.transform(), false, victim.Team());
}

// The one place an elimination reaches the coin pool.
void GameManager::DropCoin(const Elimination& e) {
    if (!e.by || e.selfInflicted || TheP != e.by || e.by->IsBot()) return;
    CoinPool* pool = GetComponent<CoinPool>();
    if (!pool || pool->TheCoins.empty()) return;  // a match without coins
    Player* followed = TheP.Get();
    if (GameObject* coin = pool->GetCoins(followed ? &followed->transform() : nullptr)) {
        coin->transform().SetPosition(e.place);
        coin->SetActive(true);
    } else {
        // Every coin lies reserved: the player is paid at once rather than losing the coin.
        AddCoin(Coin::kValue);
    }
}

void GameManager::KillScreenshot(const Elimination& e) {
    if (e.by && !e.selfInflicted && Get(Prefs(), kScreenshotOnElimination) == 1 && TheP == e.by) SaveScreenshot();
}

void GameManager::ReportElimination(const Elimination& e) {
    const Player& victim = *e.eliminated;
    const std::string& own = victim.name();
    if (!e.killerName && victim.vitals().OutsideStorm()) {
        SpawnElimSow("Lost in storm", own, KillTab::kStormCause, {}, 0);
        return;
    }
    Player* by = e.by;
    if (!e.selfInflicted) {
        // A storm tick inside a weak hit's credit window keeps the hitter's name but no
        // hitter: the row then carries a team nobody is on.
        SpawnElimSow(e.killerName.value_or(std::string{}), own, e.ammoType, e.weaponIcon,
                     by ? by->Team() : KillTab::kSelfTeam);
    } else {
        SpawnElimSow("Suicide", own, e.ammoType, {}, KillTab::kSelfTeam);
    }
    const bool humanScored = e.killerName == Get(Prefs(), kPlayerName) && victim.IsBot();
    const bool followedScored = by && TheP == by && Get(Prefs(), kFirstPersonView) == 1;
    if (humanScored || followedScored)
        SpawnPlayerElimSow(by ? by->name() : e.killerName.value_or(std::string{}), own, e.ammoType);
}

void GameManager::BreakForAd(const Elimination& e) {
    // The human is out: a break for an ad once the elimination has sunk in.
    if (!e.eliminated->IsBot())
        if (GAds* ads = GetComponent<GAds>()) ads->ShowInterDelayed(2);
}

}  // namespace game
