#pragma once
// The match's side of the advertisements: the ads controller on the controller object, the
// ad-loading indication it shows when no ad is to be had, and the game-over screen's offer to
// double the match's coins by watching a video.
namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace game {
struct HudWidgets;
}

namespace content {


// After the HUD is built (the offer goes under the game-over screen's buttons).
void BuildAdScreens(eng::Scene& scene, eng::GameObject& controller, const game::HudWidgets& hud);

}  // namespace content
