#pragma once
// The match HUD's screenshot button: a small camera under the settings button, shown with the
// in-game HUD. It takes a picture while the player has switched screenshots on.
namespace game {
class GameManager;
}

namespace content {

void BuildShotButton(game::GameManager& manager);

}  // namespace content
