/*
 * Looks up the animator once, then on every IK callback hands it a look target and up to four limb
 * goals, all at full weight while ikActive is set.
 */
#include "presentation/PhotoIK.h"

#include "platform/animation/Animator.h"

namespace game {

void PhotoIK::Start() { animator = GetComponent<eng::Animator>(); }

void PhotoIK::OnAnimatorIK(int) {
    eng::Animator* anim = animator.Get();
    if (!anim || !ikActive) return;
    if (lookObj) {
        anim->SetLookAtWeight(1.0f);
        anim->SetLookAtPosition(lookObj->position());
    }
    // RL and LL drive the feet. A limb whose target is unset is skipped below, so the others still
    // work.
    const std::pair<eng::AvatarIKGoal, const Ref<Transform>*> goals[] = {
        {eng::AvatarIKGoal::RightHand, &RH},
        {eng::AvatarIKGoal::LeftHand, &LH},
        {eng::AvatarIKGoal::RightFoot, &RL},
        {eng::AvatarIKGoal::LeftFoot, &LL},
    };
    for (const auto& [goal, target] : goals) {
        if (!*target) continue;
        anim->SetIKPositionWeight(goal, 1.0f);
        anim->SetIKRotationWeight(goal, 1.0f);
        anim->SetIKPosition(goal, (*target)->position());
        anim->SetIKRotation(goal, (*target)->rotation());
    }
}

}  // namespace game
