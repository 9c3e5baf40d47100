#pragma once
// The rating prompt of a won match, on the HUD: a dimmed screen and a card that asks the
// player to rate the game, with a button to the store page and one to say not now.
#include "platform/ui/Sprite.h"

namespace eng {
class GameObject;
}

namespace game {
class Rate;
}

namespace content {

void BuildRatePrompt(eng::GameObject& hud, game::Rate& rate, const eng::Sprite& frame);

}  // namespace content
