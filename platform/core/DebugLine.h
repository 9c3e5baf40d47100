#pragma once
// One coloured world-space segment. Services that can show their insides (colliders, paths,
// the navigation mesh) fill a list of these on request; the renderer draws them when asked.
#include "platform/core/MathTypes.h"

namespace eng {

struct DebugLine {
    Vector3 a, b;
    Color color;
};

}  // namespace eng
