#pragma once
// A blast: before its first frame it pushes every physics body within `radius`, sets off the
// explosive barrels there and deals a flat 100 to every combatant there, its own shooter
// included, with its Credit. Without a shooter nobody is hurt. The creator writes the credit
// between building it and its first frame.
#include "platform/core/Behaviours.h"
#include "weapons/KillCredit.h"

namespace game {

class Explosion : public Behaviour {
public:
    float radius = 5.0f;
    float power = 10.0f;
    float lift = 30.0f;
    float speed = 10.0f;
    KillCredit Credit;
    Ref<Transform> LookObj;
    Ref<GameObject> BurnParticle;
    float timestamp = 0.0f;

    void Start() override;
    void Explode();
    // Deals the combatant of target 100 with the credit.
    void ObjDetect(Transform& target);

    // Colliders handled by the last blast.
    int times() const { return Times; }

private:
    bool Passed = false;
    int Times = 0;
};

}  // namespace game
