#pragma once
// Circles its object about a centre at a steady pace, bobbing up and down: the showcase's
// trail carrier.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace content {

class Orbiter : public eng::Behaviour {
public:
    eng::Vector3 center{0.0f};
    float radius = 2.0f;
    // Degrees per second.
    float speed = 90.0f;
    float bob = 0.5f;

    void Update() override;
};

}  // namespace content
