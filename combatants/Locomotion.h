#pragma once
// How a combatant's body gets about: its character mover, the drop in its pod and the landing,
// walking, turning, the animator's parameters, the footsteps, and how the body falls when it
// is eliminated. It is what the shown model, its aiming rig and its cloth deal with (their
// wearer).
#include "combatants/CombatantPart.h"
#include "platform/physics/CharacterController.h"
#include "presentation/ModelWearer.h"

namespace eng {
class Animator;
class ParticleSystem;
}  // namespace eng

namespace game {

class Arena;
class LandPod;

class Locomotion : public CombatantPart, public ModelWearer {
public:
    // Wiring: the drop pod it comes down in, its footsteps (the human's) and the dust of the
    // fallen body.
    void SetPod(GameObject& pod) { pod_ = pod; }
    GameObject* Pod() const { return pod_.Get(); }
    void SetFootsteps(eng::ParticleSystem& steps);
    void SetThudDust(GameObject& dust) { thudDust_ = dust; }

    // From the combatant's start: the mover, and where the body stands for the first walk.
    void Begin();
    bool Landed() const { return landed_; }
    eng::CharacterController* mover() const;
    eng::Animator* animator() const;

    // How briskly the body turns toward a heading (a bot's steering, the auto-aim) and toward
    // the direction of a stick (the human's).
    float TurnRate() const { return turnRate_; }
    void SetTurnRate(float rate) { turnRate_ = rate; }
    float StickTurnRate() const { return stickTurnRate_; }
    void SetStickTurnRate(float rate) { stickTurnRate_ = rate; }

    // The animator told whether the combatant is out, every frame.
    void ShowOut(bool out);
    // A frame before the landing, or once it is out: the mover on and the fall, the pod's
    // shake and fire (clouds for the human), the walk animation at rest.
    void Fall(Arena& arena, bool out);
    // The first frame on the ground: the pod opens, is reported and goes.
    void Land(Arena& arena);
    // The walk: `direction` on the ground at walking speed, turned from the body's own axes
    // into the world when `bodyRelative`; with gravity always.
    void Walk(Vector3 direction, bool bodyRelative);
    // The human's turn toward the direction of a stick.
    void TurnToward(Vector3 direction);
    // Local motion of the body since the last call, into the animator's "X" and "V".
    void Animate();
    // Footsteps, where it has them, play while it walks.
    void StepSounds(bool walking);
    // At its elimination: the mover off, and a body hit by a launching weapon thrown to
    // `rotation`; then, once its loot is down, the animator's fall.
    void Collapse(bool launched, const Quaternion& rotation);
    void LieDown();

    // What the shown model, its aiming rig and its cloth ask of their wearer.
    bool IsBot() const override;
    bool IsOut() const override;
    const GripSource* HeldGrips() const override;
    GameObject* ThudDust() const override { return thudDust_.Get(); }
    void UseAnimator(eng::Animator* animator) override;

private:
    LandPod* pod() const;

    Ref<eng::CharacterController> mover_;
    Ref<eng::Animator> animator_;
    Ref<GameObject> pod_;
    Ref<eng::ParticleSystem> footsteps_;
    Ref<GameObject> thudDust_;
    bool landed_ = false;
    float turnRate_ = 3.0f;
    float stickTurnRate_ = 8.0f;
    Vector3 lastPosition_{0.0f};
};

}  // namespace game
