#include "content/match/AdStage.h"

#include "combatants/Player.h"
#include "match/MatchFlow.h"
#include "platform/ads/Advertising.h"
#include "platform/ads/HouseAdNetwork.h"
#include "services/GAds.h"

namespace content {

using namespace eng;

void AdStage::Update() {
    const game::MatchFlow* match = Match.Get();
    if (started_ || !match || !match->Followed()) return;
    bool allDown = match->Roster().size() > 1;
    for (const Ref<game::Player>& p : match->Roster()) allDown = allDown && p && p->Landed;
    if (!allDown) return;
    started_ = true;
    StartCoroutine(Play());
}

Routine AdStage::Play() {
    co_await Seconds{holdSeconds};
    game::MatchFlow* match = Match.Get();
    game::Player* me = match ? match->Followed() : nullptr;
    if (!me) co_return;
    for (const Ref<game::Player>& p : match->Roster())
        if (game::Player* bot = p.Get(); bot && bot->IsNpc) {
            me->KilledBy = bot;
            me->KillerName = bot->name();
            break;
        }
    me->Damage(1000.0f, false);
    co_await Seconds{2.0f + watchSeconds};
    Advertising* ads = engine().FindService<Advertising>();
    if (ads && ads->house()) ads->house()->Close();
    co_await Seconds{1.0f};
    game::GAds* gads = match->GetComponent<game::GAds>();
    if (!gads) co_return;
    gads->DoubleCoins();
    // The video runs out and is closed; then the next interstitial, as a restart would ask.
    co_await RealSeconds{(ads && ads->house() ? ads->house()->timings().rewardedLength : 0.0) + 2.0};
    if (ads && ads->house()) ads->house()->Close();
    co_await Seconds{1.0f};
    gads->ShowInterstitial();
}

}  // namespace content
