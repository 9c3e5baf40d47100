#pragma once
// The explosive barrel: a red drum with a health bar over it that shows when it is hit, and
// a destroyed look (a burst drum, flames and its own blast) that sets off barrels nearby.
#include "platform/core/Template.h"

namespace content {

class GameAssets;

eng::Template BarrelTemplate(const GameAssets& assets);

}  // namespace content
