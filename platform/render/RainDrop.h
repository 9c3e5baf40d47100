#pragma once
// Rain running down the screen: drops drawn over the 3D picture, under the interface, while
// this behaviour is enabled and active and the quality level allows the effect.
#include "platform/core/Component.h"

namespace eng {

class RainDrop : public Behaviour {
public:
    // Drops per screen-height square, and how fast they run down (screen heights per second).
    float density = 1.0f;
    float speed = 0.25f;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
