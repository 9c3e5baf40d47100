#pragma once
// What a shot or a blast can hurt (a combatant), as the weapons see it. Found on the object a
// shot touches, and on the shooter's object to ask whether its shots still count.
#include "platform/core/Behaviours.h"

namespace game {

struct KillCredit;

class Hittable {
public:
    // No health left: the shots of someone already out hurt nobody.
    virtual bool OutOfFight() const = 0;
    // Some shield is left (the damage number shows blue).
    virtual bool ShieldUp() const = 0;
    // Takes `damage` with `credit` as the last hit's credit. `fallRotation` is how the body
    // is thrown if this hit eliminates it with a launching weapon. A `spent` shot has flown
    // so long that it only stings; a storm tick soon after still leaves its credit.
    virtual void TakeHit(float damage, const KillCredit& credit, const Quaternion& fallRotation, bool spent) = 0;

protected:
    ~Hittable() = default;
};

}  // namespace game
