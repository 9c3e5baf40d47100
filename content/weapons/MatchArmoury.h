#pragma once
// What the match scene gets from the weapons content: the projectile pool on the controller
// object, with its templates, and the explosive barrels at the island's barrel places.
#include <vector>

#include "content/island/IslandProp.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace game {
class BulletPool;
}

namespace content {

class GameAssets;

// Each pool's size. A pooled shot is reserved for a second from its launch, so the pool
// allows this many launches in any rolling second: 20 combatants with the fastest guns (ten
// shots a second, three muzzles on a shotgun every 0.8 seconds) stay well inside it, and
// cases (the followed combatant's only, reserved two seconds) too.
inline constexpr int kPoolSize = 300;

// Adds the pool, its templates and its holder to the controller, and the pool of coins at the
// same holder just before it; they build their objects before their first frame.
game::BulletPool& AddBulletPool(eng::GameObject& controller, const GameAssets& assets);

// One barrel standing at each place.
void PlaceBarrels(eng::Scene& scene, const std::vector<IslandPlace>& places, const GameAssets& assets);

}  // namespace content
