#include "presentation/Spawner.h"

#include "presentation/CosmeticRandom.h"
#include "presentation/ShownMatch.h"

namespace game {

void Spawner::Start() {
    const GameObject* controller = scene().FindWithTag("GameController");
    const ShownMatch* man = controller ? controller->GetComponent<ShownMatch>() : nullptr;
    const bool tutorial = man && man->IsTutorialMatch();
    if (!tutorial && !TheObj.empty()) {
        // A cosmetic choice: the match's own numbers are left as they were.
        eng::Random dice = CosmeticRandom(*this);
        const eng::Template& pick = TheObj[static_cast<size_t>(dice.Range(0, static_cast<int>(TheObj.size())))];
        scene().Instantiate(pick, transform().position(), transform().rotation());
    }
    scene().Destroy(gameObject());
}

}  // namespace game
