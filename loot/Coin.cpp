#include "loot/Coin.h"

#include "loot/CoinPool.h"

namespace game {

void Coin::ManualUpdate() {
    transform().Rotate(Rot * Speed * Time().deltaTime());
    Transform* collector = Collector.Get();
    if (!collector || Distance(transform().position(), collector->position()) >= kReach) return;
    Timestamp = 0.0f;
    if (CoinPool* pool = Pool.Get()) pool->Collected(kValue, collector->gameObject());
    gameObject().SetActive(false);
}

}  // namespace game
