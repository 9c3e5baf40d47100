#pragma once
// A prop that never stops turning (a rooftop fan): degrees a second about each of its own axes.
#include "platform/core/Behaviours.h"

namespace game {

class AxisRotator : public Behaviour {
public:
    Vector3 Axis{0.0f};
    float smooth = 1.0f;

    void Update() override;
};

}  // namespace game
