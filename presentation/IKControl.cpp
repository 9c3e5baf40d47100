/*
 * Start finds the animator and the combatant that owns the model. Each inverse-kinematics pass
 * then looks up the weapon in the owner's active slot and passes its grips to the animator as
 * full-weight hand goals. Thud and the cloth switches work apart from that pass and need no
 * weapon.
 */
#include "presentation/IKControl.h"

#include "combatants/Player.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Cloth.h"
#include "platform/animation/ClothCapsuleCollider.h"
#include "platform/animation/ClothSphereCollider.h"
#include "platform/render/ParticleSystem.h"
#include "weapons/Weapon.h"

namespace game {

void IKControl::Start() {
    animator = GetComponent<eng::Animator>();
    owner_ = gameObject().GetComponentInParent<Player>(true);
    // Bots start without cloth; only a combatant the camera follows pays for it.
    if (owner_ && owner_->IsNpc) DisableEnableClothes();
}

void IKControl::OnAnimatorIK(int) {
    eng::Animator* anim = animator.Get();
    Player* p = owner_.Get();
    if (!anim || !ikActive || !p || p->IsDead) return;
    // A slot number outside the weapon list ends the pass before any goal is set.
    if (p->ActiveWeapon < 0 || static_cast<size_t>(p->ActiveWeapon) >= p->TheWeapons.size()) return;
    Weapon* w = p->TheWeapons[p->ActiveWeapon].Get();
    if (!w) return;

    // The grips are taken afresh in each completed pass, so a change of weapon needs no notice to
    // this class.
    RH = w->RH;
    LH = w->LH;
    GunPivot = w->GunPivot;
    if (lookObj) {
        anim->SetLookAtWeight(1.0f);
        anim->SetLookAtPosition(lookObj->position());
    }
    // The gun's pivot replaces the lookObj position set above. Without lookObj this method does
    // not raise the look weight.
    if (GunPivot) anim->SetLookAtPosition(GunPivot->position());
    auto hand = [&](eng::AvatarIKGoal goal, const Ref<Transform>& grip) {
        // A missing grip skips that hand alone; the other is still placed.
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
    Player* p = owner_.Get();
    if (!p || !p->ThudParticles) return;
    Show(p->ThudParticles, true);
    if (eng::ParticleSystem* dust = p->ThudParticles->GetComponent<eng::ParticleSystem>()) dust->Play();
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
