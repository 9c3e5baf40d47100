#pragma once
// The coin the player's eliminations drop: a gold disc standing on edge at waist height,
// spinning about the vertical, with a soft glow so it is seen from the match camera's height.
#include "platform/core/Template.h"

namespace content {

eng::Template CoinTemplate();

}  // namespace content
