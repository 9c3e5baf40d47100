#pragma once
// What the match shows of others and of what the player earns: the kill feed at the left
// edge below the counters, the banners of the player's own eliminations at the top centre,
// the plates over allies, the coin and points popups at the right edge, and the victory
// panel's confetti and fanfare.
#include "platform/core/Behaviours.h"

namespace game {
class GameManager;
}

namespace content {

// The row, banner and plate templates, kept on the controller object: the manager holds
// them by pointer for as long as the match lives.
class FeedContent : public eng::Behaviour {
public:
    eng::Template row, banner, plate;
};

// The holders, templates and popups, under the in-game HUD `inGame`; fills the manager's
// feed and popup fields.
void BuildFeedHud(eng::GameObject& inGame, game::GameManager& manager);

// The victory effects, bound to `panel`: they burst over the winner marker each time the
// panel opens.
void BuildVictoryEffects(eng::GameObject& panel, game::GameManager& manager);

}  // namespace content
