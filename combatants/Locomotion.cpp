#include "combatants/Locomotion.h"

#include "combatants/Arena.h"
#include "combatants/Player.h"
#include "platform/animation/Animator.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/ParticleSystem.h"
#include "presentation/LandPod.h"
#include "presentation/MCamera.h"
#include "weapons/Weapon.h"

namespace game {

namespace {

constexpr float kWalkSpeed = 5.0f;
constexpr float kGravity = -30.0f;

}  // namespace

void Locomotion::SetFootsteps(eng::ParticleSystem& steps) { footsteps_ = steps; }
eng::CharacterController* Locomotion::mover() const { return mover_.Get(); }
eng::Animator* Locomotion::animator() const { return animator_.Get(); }

LandPod* Locomotion::pod() const { return pod_ ? pod_->GetComponent<LandPod>() : nullptr; }

void Locomotion::Begin() {
    mover_ = GetComponent<eng::CharacterController>();
    lastPosition_ = transform().position();
}

void Locomotion::ShowOut(bool out) {
    if (eng::Animator* anim = animator_.Get()) anim->SetBool("IsDead", out);
}

void Locomotion::Fall(Arena& arena, bool out) {
    eng::CharacterController* mover = mover_.Get();
    LandPod* landPod = pod();
    if (mover) {
        mover->SetEnabled(true);
        if (mover->isGrounded()) landed_ = true;
    }
    if (!out && !landed_ && mover) mover->Move({0.0f, kGravity * Time().deltaTime(), 0.0f});
    if (landPod) {
        if (MCamera* rig = arena.CameraRig(); pod_->transform().parent() && rig)
            rig->ShakeCam(Random().Range(0.01f, 0.03f), 0.01f);
        if (IsBot()) {
            landPod->DisableFallParticles();
        } else if (!out) {
            landPod->EnableClouds();
            landPod->EnableFallParticles();
        }
    }
    if (eng::Animator* anim = animator_.Get()) {
        anim->SetFloat("X", 0.0f);
        anim->SetFloat("V", 0.0f);
    }
}

void Locomotion::Land(Arena& arena) {
    LandPod* landPod = pod();
    if (!landPod) return;
    if (eng::Animator* opening = pod_->GetComponentInChildren<eng::Animator>()) opening->SetEnabled(true);
    if (!IsBot()) landPod->EnableImpactParticles();
    arena.Listener().Landed(combatant(), pod_->transform().parent() != nullptr);
    pod_->transform().SetParent(nullptr, true);
    scene().Destroy(*pod_, 5.0f);
    pod_.Reset();  // it is on its way out; the frames until then need nothing of it
}

void Locomotion::Walk(Vector3 direction, bool bodyRelative) {
    eng::CharacterController* mover = mover_.Get();
    if (!mover) return;
    if (mover->isGrounded()) {
        if (bodyRelative) direction = transform().TransformDirection(direction);
        direction *= kWalkSpeed;
    }
    const Vector3 velocity{direction.x, kGravity, direction.z};
    mover->Move(velocity * Time().deltaTime());
}

void Locomotion::TurnToward(Vector3 direction) {
    const float t = Clamp01(Time().deltaTime() * stickTurnRate_);
    transform().SetLocalRotation(Slerp(transform().localRotation(), LookRotation(direction), t));
}

void Locomotion::Animate() {
    const Vector3 at = transform().position();
    const Vector3 local = transform().InverseTransformDirection(at - lastPosition_);
    lastPosition_ = at;
    if (eng::Animator* anim = animator_.Get()) {
        anim->SetFloat("X", local.x * 20.0f);
        anim->SetFloat("V", local.z * 20.0f);
    }
}

void Locomotion::StepSounds(bool walking) {
    eng::ParticleSystem* steps = footsteps_.Get();
    if (!steps) return;
    if (walking && !steps->isPlaying()) steps->Play();
    if (!walking) steps->Stop();
}

void Locomotion::Collapse(bool launched, const Quaternion& rotation) {
    if (eng::CharacterController* mover = mover_.Get()) mover->SetEnabled(false);
    if (!launched) return;
    transform().SetRotation(rotation);
    if (eng::Animator* anim = animator_.Get()) {
        anim->applyRootMotion = true;
        anim->SetBool("FlyDeath", true);
    }
}

void Locomotion::LieDown() {
    if (eng::Animator* anim = animator_.Get()) anim->SetBool("IsDead", true);
    if (eng::CharacterController* mover = mover_.Get()) mover->SetEnabled(false);
}

bool Locomotion::IsBot() const { return combatant().IsBot(); }
bool Locomotion::IsOut() const { return combatant().vitals().IsOut(); }
const GripSource* Locomotion::HeldGrips() const { return combatant().slots().ActiveSlot(); }
void Locomotion::UseAnimator(eng::Animator* animator) { animator_ = animator; }

}  // namespace game
