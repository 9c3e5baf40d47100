#pragma once
// One finger on the screen, as Input reports it for the current frame.
#include "platform/core/MathTypes.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    // Small, stable while the finger stays down: the lowest id not used by another finger.
    int fingerId = 0;
    // Screen pixels, origin bottom left.
    Vector2 position{0.0f};
    // Movement since the last frame, in pixels.
    Vector2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace eng
