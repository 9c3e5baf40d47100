#pragma once
// The game-over screen's summary of the player's match: where the team placed, the player's
// eliminations, the coins earned, how long the player lasted from the drop, and who won (or
// how many still fight while the player watches). It follows the player's own combatant from
// the start, so it still knows the player once the camera follows someone else. Once the
// match is over the storm's texts go: there is no storm left to tell of.
#include "platform/core/Behaviours.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {
class MatchFlow;
class Player;
}  // namespace game

namespace content {

class MatchSummary : public eng::Behaviour {
public:
    eng::Ref<game::MatchFlow> Match;
    eng::Ref<eng::Text> Place, Kills, Coins, Survived, Winner;
    // Hidden for good once the match is over.
    eng::Ref<eng::GameObject> StormShow, StormWarn, StormMove;

    void LateUpdate() override;

    int place() const { return place_; }
    float survived() const { return survived_; }

private:
    void Track(const game::MatchFlow& match);

    eng::Ref<game::Player> me_;
    int team_ = -1;
    int kills_ = 0;
    int place_ = 0;
    float startedAt_ = -1.0f;
    float survived_ = 0.0f;
    bool out_ = false;
};

}  // namespace content
