#pragma once
// The match HUD's screenshot button: a small camera under the settings button, shown with the
// in-game HUD. It takes a picture while the player has switched screenshots on.
namespace eng {
class GameObject;
}

namespace game {
class MatchScreenshots;
}

namespace content {

// `hud`: the HUD canvas's object, which holds the settings button; `inGame`: its in-game screen.
void BuildShotButton(game::MatchScreenshots& screenshots, eng::GameObject& hud, eng::GameObject& inGame);

}  // namespace content
