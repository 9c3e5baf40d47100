#include "content/match/MatchSummary.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "combatants/Player.h"
#include "match/MatchFlow.h"
#include "match/Rewards.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace content {

namespace {

void Say(eng::Text* text, const std::string& s) {
    if (text) text->SetText(s);
}

void Hide(eng::GameObject* go) {
    if (go && go->activeSelf()) go->SetActive(false);
}

}  // namespace

void MatchSummary::Track(const game::MatchFlow& match) {
    // The player's own combatant, as long as the camera follows it.
    if (game::Player* followed = match.Followed(); !me_ && followed && !followed->IsNpc) {
        me_ = followed;
        team_ = followed->Team;
    }
    if (startedAt_ < 0.0f && match.MatchStarted()) startedAt_ = Time().timeSinceLevelLoad();
    if (out_ || team_ < 0) return;
    const game::Player* me = me_.Get();
    if (me) kills_ = me->Eliminated;
    const bool meOut = !me || me->IsDead || match.Followed() != me;
    if (!meOut && startedAt_ >= 0.0f) survived_ = Time().timeSinceLevelLoad() - startedAt_;
    // The team's place: one more than the teams still standing when its last one fell.
    // The roster keeps allies next to each other: changes of team along it count the teams.
    int teams = 0, last = -1;
    bool standing = false;
    for (const eng::Ref<game::Player>& p : match.Roster())
        if (p) {
            if (teams == 0 || p->Team != last) ++teams;
            last = p->Team;
            standing |= p->Team == team_;
        }
    if (match.Over() && standing) {
        place_ = 1;
        out_ = true;
    } else if (!standing) {
        place_ = teams + 1;
        out_ = true;
    }
}

void MatchSummary::LateUpdate() {
    const game::MatchFlow* match = Match.Get();
    if (!match) return;
    Track(*match);
    if (match->Over()) {
        Hide(StormShow.Get());
        Hide(StormWarn.Get());
        Hide(StormMove.Get());
    }
    if (!Place || !Place->gameObject().activeInHierarchy()) return;
    Say(Place.Get(), place_ > 0 ? "#" + std::to_string(place_) : "-");
    Say(Kills.Get(), std::to_string(kills_));
    Say(Coins.Get(), std::to_string(match->GetComponent<game::Rewards>()->MatchCoins()));
    const int s = static_cast<int>(std::floor(survived_));
    char clock[16];
    std::snprintf(clock, sizeof clock, "%d:%02d", s / 60, s % 60);
    Say(Survived.Get(), clock);
    if (match->Over()) {
        const game::Player* winner = match->Roster().empty() ? nullptr : match->Roster().front().Get();
        // A player who never typed a name (the tutorial on a fresh save) still reads who won.
        std::string who = winner ? winner->name() : std::string("NO ONE");
        if (who.empty()) who = winner->IsNpc ? "A BOT" : "YOU";
        Say(Winner.Get(), who);
    } else {
        Say(Winner.Get(), std::to_string(match->Roster().size()) + " STILL IN");
    }
}

}  // namespace content
