#pragma once
// Whom the camera rig can follow (a combatant). The see-through rays also pass through every
// subject, so no combatant is ever faded out of the way.
#include "platform/core/Behaviours.h"

namespace game {

class CameraSubject {
public:
    virtual Transform& SubjectTransform() = 0;
    // On the ground after the drop: the map camera shows and the way to the safe zone may.
    virtual bool HasLanded() const = 0;
    // Outside the next safe zone: the rig draws the line toward it.
    virtual bool OutsideNextZone() const = 0;

protected:
    ~CameraSubject() = default;
};

}  // namespace game
