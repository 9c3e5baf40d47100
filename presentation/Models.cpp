#include "presentation/Models.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "presentation/ModelWearer.h"

namespace game {

namespace {

int Held(int which, size_t count) { return which >= 0 && static_cast<size_t>(which) < count ? which : 0; }

}  // namespace

void Models::Start() {
    // Display models walk on the spot with root motion in the menu; in a match the mover moves
    // the body and the animation must not.
    const bool inMatch = scene().FindWithTag("GameController") != nullptr;
    for (const Ref<GameObject>& m : CharModels)
        if (m)
            if (eng::Animator* a = m->GetComponent<eng::Animator>()) a->applyRootMotion = !inMatch;
}

void Models::GetAnim(int Which) {
    for (const Ref<GameObject>& m : CharModels) Show(m, false);
    if (CharModels.empty()) return;
    GameObject* shown = CharModels[Held(Which, CharModels.size())].Get();
    if (!shown) return;
    shown->SetActive(true);
    if (ModelWearer* wearer = gameObject().GetComponentInParent<ModelWearer>(true))
        wearer->UseAnimator(shown->GetComponent<eng::Animator>());
}

void Models::GetZombsAnim(int Which) {
    for (const Ref<GameObject>& m : CharModels) Show(m, false);
    if (ZombieModels.empty()) return;
    GameObject* shown = ZombieModels[Held(Which, ZombieModels.size())].Get();
    if (!shown) return;
    shown->SetActive(true);
    if (ModelWearer* wearer = gameObject().GetComponentInParent<ModelWearer>(true))
        wearer->UseAnimator(shown->GetComponent<eng::Animator>());
}

void Models::PlayFootStepSound() {
    if (FootStepSound) FootStepSound->Play();
}

}  // namespace game
