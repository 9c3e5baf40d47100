/*
 * Spins a coin, then pays its collector and retires it in one pass.
 */
#include "loot/Coin.h"

#include "combatants/Player.h"
#include "match/GameManager.h"

namespace game {

void Coin::ManualUpdate() {
    transform().Rotate(Rot * Speed * Time().deltaTime());
    Transform* collector = TheP.Get();
    if (!collector || glm::distance(transform().position(), collector->position()) >= kReach) return;
    // Cleared before paying, so the coin frees up even without a match manager.
    Timestamp = 0.0f;
    const Player* p = collector->gameObject().GetComponent<Player>();
    if (p && p->TheMan) p->TheMan->AddCoin(kValue);
    gameObject().SetActive(false);
}

}  // namespace game
