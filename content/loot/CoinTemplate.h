#pragma once
// The coin the player's eliminations drop: a gold disc standing on edge at waist height,
// spinning about the vertical, with a soft glow so it is seen from the match camera's height.
#include "platform/core/Template.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {
class CoinPool;
}

namespace content {

eng::Template CoinTemplate();

// Adds the pool of coins to the controller, building them at `holder` (the controller itself
// when null) before its first frame.
game::CoinPool& AddCoinPool(eng::GameObject& controller, eng::Transform* holder = nullptr);

}  // namespace content
