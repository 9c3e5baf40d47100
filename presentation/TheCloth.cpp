#include "presentation/TheCloth.h"

#include "platform/animation/Cloth.h"
#include "presentation/ModelWearer.h"

namespace game {

void TheCloth::Start() {
    if (!scene().FindWithTag("GameController")) return;
    const ModelWearer* wearer = gameObject().GetComponentInParent<ModelWearer>(true);
    if (!wearer || !wearer->IsBot()) return;
    if (eng::Cloth* cloth = GetComponent<eng::Cloth>()) cloth->SetEnabled(false);
}

}  // namespace game
