// What the match does when one of its combatants is eliminated. The combatant has settled its
// own side first (down, its loot on the ground, the killer's count: the roster and the plates
// read none of it); the match answers the event in the order below, which the effects must keep:
//   1. the roster lets the combatant go, and the allies' plates are handed out again;
//   2. spectating: when the followed combatant is out, the camera moves on to someone else
//      (the rain on the lens goes with the view it was on);
//   3. the coin, where the victim fell, when the human scored (Rewards::DropCoin);
//   4. the kill screenshot, when the followed combatant scored and screenshots are on;
//   5. the HUD's counters;
//   6. the kill feed's row, and the banner (with its points) when the player scored;
//   7. after the human's own elimination, a break for an ad.
// Whoever else watches the match (the simulator's statistics) subscribes after the match.
#include "combatants/Player.h"
#include "match/MatchFlow.h"
#include "match/MatchHud.h"
#include "match/MatchScreenshots.h"
#include "match/Rewards.h"
#include "match/Roster.h"
#include "services/GAds.h"

namespace game {

void MatchFlow::SubscribeToEliminations() {
    EliminationSubscribers& subscribers = Eliminations();
    subscribers.Subscribe([this](const Elimination& e) {
        roster().Leave(e);
        hud().RefreshPlates();
    });
    subscribers.Subscribe([this](const Elimination& e) {
        if (roster().Followed() != e.eliminated) return;
        hud().ShowRain(false);
        roster().FollowAfter(e);
    });
    subscribers.Subscribe([this](const Elimination& e) { rewards().DropCoin(e); });
    subscribers.Subscribe([this](const Elimination& e) {
        if (MatchScreenshots* shots = GetComponent<MatchScreenshots>()) shots->KillScreenshot(e);
    });
    subscribers.Subscribe([this](const Elimination&) { hud().ShowCounters(); });
    subscribers.Subscribe([this](const Elimination& e) {
        if (hud().ReportElimination(e)) rewards().PlayerScored();
    });
    subscribers.Subscribe([this](const Elimination& e) {
        // The human is out: a break for an ad once the elimination has sunk in.
        if (!e.eliminated->IsNpc)
            if (GAds* ads = GetComponent<GAds>()) ads->ShowInterDelayed(2);
    });
}

}  // namespace game
