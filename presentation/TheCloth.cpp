/*
 * Switches the cloth component off at start, provided a GameController exists and the Player above
 * has IsNpc set.
 */
#include "presentation/TheCloth.h"

#include "combatants/Player.h"
#include "platform/animation/Cloth.h"

namespace game {

void TheCloth::Start() {
    if (!scene().FindWithTag("GameController")) return;
    const Player* wearer = gameObject().GetComponentInParent<Player>(true);
    if (!wearer || !wearer->IsNpc) return;
    if (eng::Cloth* cloth = GetComponent<eng::Cloth>()) cloth->SetEnabled(false);
}

}  // namespace game
