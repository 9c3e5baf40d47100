#include "presentation/IKControl.h"

#include "platform/animation/Animator.h"
#include "platform/animation/Cloth.h"
#include "platform/animation/ClothCapsuleCollider.h"
#include "platform/animation/ClothSphereCollider.h"
#include "platform/render/ParticleSystem.h"
#include "presentation/GripSource.h"
#include "presentation/ModelWearer.h"

namespace game {

void IKControl::Start() {
    animator = GetComponent<eng::Animator>();
    ModelWearer* wearer = gameObject().GetComponentInParent<ModelWearer>(true);
    owner_ = dynamic_cast<Behaviour*>(wearer);
    // Bots start without cloth; only a combatant the camera follows pays for it.
    if (wearer && wearer->IsBot()) DisableEnableClothes();
}

ModelWearer* IKControl::owner() const { return dynamic_cast<ModelWearer*>(owner_.Get()); }

void IKControl::OnAnimatorIK(int) {
    eng::Animator* anim = animator.Get();
    const ModelWearer* p = owner();
    if (!anim || !ikActive || !p || p->IsOut()) return;
    const GripSource* w = p->HeldGrips();
    if (!w) return;

    RH = w->RightHandGrip();
    LH = w->LeftHandGrip();
    GunPivot = w->AimPivot();
    if (lookObj) {
        anim->SetLookAtWeight(1.0f);
        anim->SetLookAtPosition(lookObj->position());
    }
    if (GunPivot) anim->SetLookAtPosition(GunPivot->position());
    auto hand = [&](eng::AvatarIKGoal goal, const Ref<Transform>& grip) {
        if (!grip) return;
        anim->SetIKPositionWeight(goal, 1.0f);
        anim->SetIKRotationWeight(goal, 1.0f);
        anim->SetIKPosition(goal, grip->position());
        anim->SetIKRotation(goal, grip->rotation());
    };
    hand(eng::AvatarIKGoal::RightHand, RH);
    hand(eng::AvatarIKGoal::LeftHand, LH);
}

void IKControl::Thud() {
    const ModelWearer* p = owner();
    GameObject* thud = p ? p->ThudDust() : nullptr;
    if (!thud) return;
    thud->SetActive(true);
    if (eng::ParticleSystem* dust = thud->GetComponent<eng::ParticleSystem>()) dust->Play();
}

void IKControl::SwitchClothes(bool on) {
    for (const Ref<eng::Cloth>& c : TheClothes) {
        eng::Cloth* cloth = c.Get();
        if (!cloth) continue;
        for (const auto& capsule : cloth->capsuleColliders)
            if (capsule) capsule->SetEnabled(on);
        for (const auto& pair : cloth->sphereColliders)
            if (pair.first) pair.first->SetEnabled(on);
        cloth->SetEnabled(on);
    }
}

void IKControl::EnableClothes() { SwitchClothes(true); }

// Only switches cloth off; EnableClothes turns it back on.
void IKControl::DisableEnableClothes() { SwitchClothes(false); }

}  // namespace game
