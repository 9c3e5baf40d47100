#pragma once
// The firing range staged for the ads, so that each of them can be looked at: once everyone
// has landed the player is eliminated by a bot, which brings up the game-over screen with its
// offer to double the coins and, 2 s later, the interstitial. Three seconds into it the
// interstitial is closed and the offer taken: the rewarded video counts down; once it has run
// and is closed, one more interstitial (the posters take turns).
// `--scene range-ads` (with `--ads none` the ad-loading indication shows instead);
// it changes nothing of the range itself.
#include "platform/core/Behaviours.h"

namespace game {
class MatchFlow;
}

namespace content {

class AdStage : public eng::Behaviour {
public:
    eng::Ref<game::MatchFlow> Match;
    float holdSeconds = 1.0f;
    float watchSeconds = 5.0f;

    void Update() override;

private:
    eng::Routine Play();
    bool started_ = false;
};

}  // namespace content
