#include "match/Rewards.h"

#include "combatants/Player.h"
#include "loot/Coin.h"
#include "loot/CoinPool.h"
#include "match/MatchFlow.h"
#include "match/Roster.h"
#include "match/SiblingPart.h"
#include "save/GameMode.h"
#include "save/SaveKeys.h"

namespace game {

namespace {

constexpr float kPopupSeconds = 4.0f;

}  // namespace

Roster& Rewards::roster() const { return SiblingPart(*this, roster_); }
MatchFlow& Rewards::flow() const { return SiblingPart(*this, flow_); }

void Rewards::AddCoin(int HowMuch) {
    matchCoins_ = SaturatingAdd(matchCoins_, HowMuch);
    popupCoins_ = SaturatingAdd(popupCoins_, HowMuch);
    popupsCloseAt_ = Time().time() + kPopupSeconds;
    PrefStore& store = Prefs();
    Set(store, kTotalMoney, SaturatingAdd(Get(store, kTotalMoney), HowMuch));
    coins_.Invoke({popupCoins_, matchCoins_});
}

void Rewards::CoinCollected(int value, GameObject& collector) {
    if (collector.GetComponent<Player>()) AddCoin(value);
}

void Rewards::PhaseSurvived(int reward) { AwardPoints(reward, "Storm"); }

void Rewards::AwardPoints(int howMuch, const std::string& reason) {
    const Player* followed = roster().Followed();
    if (!followed || followed->IsNpc || flow().InTutorial() || !RulesOf(StoredGameMode(Prefs())).ranked) return;
    popupPoints_ = SaturatingAdd(popupPoints_, howMuch);
    matchPoints_ = std::max(0, SaturatingAdd(matchPoints_, howMuch));
    popupsCloseAt_ = Time().time() + kPopupSeconds;
    PrefStore& store = Prefs();
    // Read, add and write in one go; the frame's end commits it.
    const int career = std::max(0, SaturatingAdd(Get(store, kTotalPoints), howMuch));
    Set(store, kTotalPoints, career);
    points_.Invoke({howMuch, popupPoints_, matchPoints_, career, &reason});
}

void Rewards::AwardEliminationPoint() {
    if (StoredGameMode(Prefs()) != GameMode::Solo) AwardPoints(1, "Kill");
}

void Rewards::PlayerScored() {
    const Player* followed = roster().Followed();
    if (followed && !followed->IsNpc && !flow().InTutorial()) AwardEliminationPoint();
}

// The one place an elimination reaches the coin pool.
void Rewards::DropCoin(const Elimination& e) {
    Player* followed = roster().Followed();
    if (!e.by || e.selfInflicted || followed != e.by || e.by->IsNpc) return;
    CoinPool* pool = GetComponent<CoinPool>();
    if (!pool || pool->TheCoins.empty()) return;  // a match without coins
    if (GameObject* coin = pool->GetCoins(&followed->transform())) {
        coin->transform().SetPosition(e.place);
        coin->SetActive(true);
    } else {
        // Every coin lies reserved: the player is paid at once rather than losing the coin.
        AddCoin(Coin::kValue);
    }
}

void Rewards::ClosePopupsWhenDue() {
    if (popupsCloseAt_ >= Time().time()) return;
    popupPoints_ = 0;
    popupCoins_ = 0;
    popupsClosed_.Invoke();
}

}  // namespace game
