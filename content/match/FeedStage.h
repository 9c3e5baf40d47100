#pragma once
// The firing range staged for the kill feed: once everyone is down the storm draws in tight
// around the player with a wounded bot left outside it, and the moment the player first
// eliminates someone another bot drops through the ground, so the feed shows every kind of
// row at once (the player's own, a storm's and a fall's). `--scene range-feed`; it changes nothing of the range itself.
#include "platform/core/Behaviours.h"

namespace game {
class MatchFlow;
class Player;
}  // namespace game

namespace content {

class FeedStage : public eng::Behaviour {
public:
    eng::Ref<game::MatchFlow> Match;
    // Diameter of the storm around the player.
    float stormSize = 30.0f;

    void Update() override;

private:
    void CloseStorm();
    void DropOne();

    size_t most_ = 0;
    bool stormed_ = false;
    bool fell_ = false;
};

}  // namespace content
