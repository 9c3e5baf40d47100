#pragma once
// What the aiming rig holds on to (a held weapon): the grips for both hands and the pivot the
// head turns toward. Any of them may be missing.
#include "platform/core/Behaviours.h"

namespace game {

class GripSource {
public:
    virtual Transform* RightHandGrip() const = 0;
    virtual Transform* LeftHandGrip() const = 0;
    virtual Transform* AimPivot() const = 0;

protected:
    ~GripSource() = default;
};

}  // namespace game
