#include "presentation/Spawner.h"

#include "match/GameManager.h"
#include "presentation/CosmeticRandom.h"

namespace game {

void Spawner::Start() {
    const GameObject* controller = scene().FindWithTag("GameController");
    const GameManager* man = controller ? controller->GetComponent<GameManager>() : nullptr;
    const bool tutorial = man && man->IsTutorial;
    if (!tutorial && !TheObj.empty()) {
        // A cosmetic choice: the match's own numbers are left as they were.
        eng::Random dice = CosmeticRandom(*this);
        const eng::Template& pick = TheObj[static_cast<size_t>(dice.Range(0, static_cast<int>(TheObj.size())))];
        scene().Instantiate(pick, transform().position(), transform().rotation());
    }
    scene().Destroy(gameObject());
}

}  // namespace game
