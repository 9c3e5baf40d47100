#pragma once
// The engine's one seeded random generator. The same seed and the same calls give the same
// numbers on every platform (no standard-library distributions, whose output varies).
#include <cstdint>

#include "platform/core/MathTypes.h"

namespace eng {

class Random {
public:
    explicit Random(uint64_t seed = 1) { InitState(seed); }
    void InitState(uint64_t seed);

    // Integer in [min, max); min when max <= min.
    int Range(int min, int max);
    // Float in [min, max], both ends included.
    float Range(float min, float max);
    // Float in [0, 1].
    float value();
    // Uniform over the unit disc / ball.
    Vector2 insideUnitCircle();
    Vector3 insideUnitSphere();
    Vector3 onUnitSphere();

    uint32_t NextU32();

private:
    uint64_t s_[4];
};

}  // namespace eng
