#include "platform/animation/AnimationSystem.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/animation/Cloth.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace eng {

AnimationSystem::AnimationSystem(const Engine& engine) : engine_(engine) {}

void AnimationSystem::Remove(Animator& animator) { std::erase(animators_, &animator); }
void AnimationSystem::Remove(Cloth& cloth) { std::erase(cloths_, &cloth); }

void AnimationSystem::AfterRoutines() {
    const float dt = engine_.time().deltaTime();
    const bool watched = engine_.watched();
    // Index loops over the count at the start: an event may wake new animators, which join
    // from the next frame. Destruction waits for the end of the frame, so nobody leaves here.
    const size_t animators = animators_.size();
    for (size_t i = 0; i < animators; ++i) {
        Animator* a = animators_[i];
        if (!a->isActiveAndEnabled()) continue;
        a->UpdateAnimation(dt, watched || !a->bonesOnlyShow);
        if (watched) a->RunIK();
    }
    if (!watched) return;
    const size_t cloths = cloths_.size();
    for (size_t i = 0; i < cloths; ++i) {
        Cloth* c = cloths_[i];
        if (c->isActiveAndEnabled()) c->Step(dt);
    }
}

void InstallAnimation(Engine& engine) {
    engine.AddSceneSetup([&engine](Scene& scene) { scene.AddService<AnimationSystem>(engine); });
}

}  // namespace eng
