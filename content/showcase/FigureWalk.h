#pragma once
// Swings a figure's limbs as if it walked on the spot, so the showcase's figures move their
// parts every frame as rigged characters will.
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace content {

class FigureWalk : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> leftArm;
    eng::Ref<eng::Transform> rightArm;
    eng::Ref<eng::Transform> leftLeg;
    eng::Ref<eng::Transform> rightLeg;
    float phase = 0.0f;
    // Swing in degrees, and steps per second.
    float swing = 30.0f;
    float pace = 1.5f;

    void Update() override;
};

}  // namespace content
