#pragma once
// The sun: a directional light shining along its transform's +Z. The renderer uses the first
// enabled one; its colour can be tinted at any time (the storm darkens it). Shadows are cast
// at the quality levels that have them.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace eng {

class Light : public Behaviour {
public:
    Color color{1.0f, 0.96f, 0.88f, 1.0f};
    float intensity = 1.0f;
    bool shadows = true;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
