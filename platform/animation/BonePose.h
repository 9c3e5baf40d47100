#pragma once
// A bone's local pose relative to its parent.
#include "platform/core/MathTypes.h"

namespace eng {

struct BonePose {
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 scale{1.0f};
};

}  // namespace eng
