#pragma once
// What the player earns in a match, and the one place it is banked: the coins (every coin
// collected, a rewarded video's) and the points of ranked solo (landing, eliminations, storm
// phases, victory), each written to the store the moment it is earned and held at the limits
// of the stored number. The popups' running amounts are kept here too; the HUD shows them
// when it hears of a change.
#include <functional>
#include <string>

#include "combatants/Elimination.h"
#include "loot/CoinListener.h"
#include "platform/core/Behaviours.h"
#include "platform/ui/UiEvent.h"
#include "services/AdRewards.h"
#include "storm/StormListener.h"

namespace game {

class MatchFlow;
class Roster;

// What changed, for the HUD.
struct CoinsEarned {
    // The popup's running amount and the match's coins so far.
    int popupAmount = 0;
    int matchCoins = 0;
};
struct PointsEarned {
    int award = 0;
    int popupAmount = 0;
    int matchPoints = 0;
    int careerPoints = 0;
    const std::string* reason = nullptr;
};

class Rewards : public Behaviour, public CoinListener, public StormListener, public AdRewards {
public:
    // Coins into the purse (a collected coin, a rewarded video).
    void AddCoin(int HowMuch) override;
    int MatchCoins() const override { return matchCoins_; }
    // Only a combatant's collection pays.
    void CoinCollected(int value, GameObject& collector) override;
    void PhaseSurvived(int reward) override;

    // Points are earned in ranked solo only, outside the tutorial, while the player is in (the
    // camera follows the human): a negative award (the landing ticket) takes some away, and the
    // career total never goes below 0.
    void AwardPoints(int howMuch, const std::string& reason);
    // An elimination's point, in every mode but solo.
    void AwardEliminationPoint();
    // The human's own elimination of someone, with its banner up.
    void PlayerScored();
    // When the player scored (not by its own hand): a coin where the victim fell, for the
    // player to pick up, or paid at once when every coin of the pool lies reserved.
    void DropCoin(const Elimination& e);
    // The popups close together four seconds after the last award; their amounts start again.
    void ClosePopupsWhenDue();

    int MatchPoints() const { return matchPoints_; }

    void OnCoins(std::function<void(const CoinsEarned&)> heard) { coins_.AddListener(std::move(heard)); }
    void OnPoints(std::function<void(const PointsEarned&)> heard) { points_.AddListener(std::move(heard)); }
    void OnPopupsClosed(std::function<void()> heard) { popupsClosed_.AddListener(std::move(heard)); }

private:
    Roster& roster() const;
    MatchFlow& flow() const;

    int matchCoins_ = 0;
    int matchPoints_ = 0;
    int popupCoins_ = 0;
    int popupPoints_ = 0;
    float popupsCloseAt_ = 0.0f;
    eng::UiEvent<const CoinsEarned&> coins_;
    eng::UiEvent<const PointsEarned&> points_;
    eng::UiEvent<> popupsClosed_;
    mutable Ref<Roster> roster_;
    mutable Ref<MatchFlow> flow_;
};

}  // namespace game
