#pragma once
// The aiming rig of a character model: in each inverse-kinematics pass it puts both hands on
// the grips of the held weapon and, when lookObj is set, turns the head toward the gun. It
// also switches the model's cloth (bots run without it until the camera follows them).
#include <vector>

#include "platform/core/Behaviours.h"

namespace eng {
class Animator;
class Cloth;
}  // namespace eng

namespace game {

class ModelWearer;

class IKControl : public Behaviour {
public:
    // The combatant sets it while its active slot holds a weapon.
    bool ikActive = false;
    Ref<Transform> BodyPart;
    Ref<Transform> lookObj;
    Ref<Transform> RH;
    Ref<Transform> LH;
    Ref<Transform> GunPivot;
    // The rotation at which the menu shows this character (Euler degrees).
    Vector3 Rot{0.0f, 180.0f, 0.0f};
    std::vector<Ref<eng::Cloth>> TheClothes;

    void Start() override;
    void OnAnimatorIK(int layer) override;

    // Animation event: the fallen body hits the ground.
    void Thud();
    void EnableClothes();
    void DisableEnableClothes();

protected:
    Ref<eng::Animator> animator;

private:
    void SwitchClothes(bool on);
    ModelWearer* owner() const;
    // The wearer's behaviour (its ModelWearer).
    Ref<Behaviour> owner_;
};

}  // namespace game
