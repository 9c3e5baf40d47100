#pragma once
// What the match shows of others and of what the player earns: the kill feed at the left
// edge below the counters, the banners of the player's own eliminations at the top centre,
// the plates over allies, the coin and points popups at the right edge, and the victory
// panel's confetti and fanfare.
#include "platform/core/Behaviours.h"
#include "platform/core/MathTypes.h"

namespace game {
class MatchHud;
struct HudWidgets;
}  // namespace game

namespace content {

// The row, banner and plate templates, kept on the controller object: the HUD holds
// them by pointer for as long as the match lives.
class FeedContent : public eng::Behaviour {
public:
    eng::Template row, banner, plate;
};

// Where the kill feed stands and how many rows it shows: one place while the match is played,
// another while the game-over screen is up, whose panel takes the top centre that the feed's
// rows reach into on a wide screen. Kept on the game-over screen, so that its showing and
// hiding move the feed; rows beyond the new room go at once, the oldest first. The banners of
// the player's own eliminations, whose place the panel takes, stay hidden meanwhile: the feed
// names the same elimination.
class FeedPlace : public eng::Behaviour {
public:
    eng::Ref<game::MatchHud> Hud;
    eng::Ref<eng::Transform> Feed, Banners;
    eng::Vector2 Playing{0, 0}, Over{0, 0};
    int RowsPlaying = 6, RowsOver = 6;
    // The rows' size over the game-over screen, where a screen leaves them less width.
    float ScaleOver = 1.0f;

    void OnEnable() override { Put(true); }
    void OnDisable() override { Put(false); }

private:
    void Put(bool over);
};

// The holders, templates and popups, under the in-game HUD `inGame` (the templates kept on
// the controller object); fills the widgets of the feed and the popups.
void BuildFeedHud(eng::GameObject& inGame, eng::GameObject& controller, game::HudWidgets& widgets);

// The victory effects, bound to `panel`: they burst over the winner marker each time the
// panel opens.
void BuildVictoryEffects(eng::GameObject& panel, const game::HudWidgets& widgets);

}  // namespace content
