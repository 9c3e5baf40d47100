#pragma once
// A posing rig for models that are not played (shop pictures, the rating prompt's model): it
// holds the hands and feet on fixed points and the head toward a target.
#include "platform/core/Behaviours.h"

namespace eng {
class Animator;
}

namespace game {

class PhotoIK : public Behaviour {
public:
    bool ikActive = false;
    Ref<Transform> BodyPart;
    Ref<Transform> lookObj;
    Ref<Transform> RH, LH, RL, LL;
    Ref<Transform> GunPivot;

    void Start() override;
    void OnAnimatorIK(int layer) override;

protected:
    Ref<eng::Animator> animator;
};

}  // namespace game
