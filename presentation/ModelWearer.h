#pragma once
// What a character model, its aiming rig and its cloth ask of whoever wears them (a
// combatant, found among the model's parents). The menu's display models have no wearer.
#include "platform/core/Behaviours.h"

namespace eng {
class Animator;
}

namespace game {

class GripSource;

class ModelWearer {
public:
    // Bots run without cloth until the camera follows them.
    virtual bool IsBot() const = 0;
    // Eliminated: the rig lets go of the weapon.
    virtual bool IsOut() const = 0;
    // The grips of the weapon in hand, or null when the active slot is empty.
    virtual const GripSource* HeldGrips() const = 0;
    // The dust raised when the fallen body hits the ground, or null.
    virtual GameObject* ThudDust() const = 0;
    // The shown model's animator is the one the wearer drives from now on.
    virtual void UseAnimator(eng::Animator* animator) = 0;

protected:
    ~ModelWearer() = default;
};

}  // namespace game
