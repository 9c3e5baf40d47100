#pragma once
// The island's ground: a flat top at height 0 whose shore is a smooth irregular closed curve
// about 225 units from the centre, with sand along its rim and water below 0 beyond it.
// Walking past the shore means dropping off the ground into the water, below height 0.
#include <cstdint>
#include <vector>

#include "platform/core/MathTypes.h"

namespace content {

class IslandGround {
public:
    static constexpr float kTop = 0;          // the walkable top
    static constexpr float kThickness = 4;    // the ground slab reaches down to -kThickness
    static constexpr float kWaterLevel = -1.5f;
    static constexpr float kWaterRadius = 700;  // the water plane's extent from the centre
    static constexpr float kBeachWidth = 14;

    // The same seed gives the same shore.
    explicit IslandGround(uint64_t seed = 1);

    // Distance from the centre to the shore in the direction `radians` (measured from +Z toward +X).
    float ShoreRadius(float radians) const;
    // Whether the ground point (x, z) is at least `margin` inside the shore.
    bool Contains(eng::Vector2 xz, float margin = 0) const;
    // Whether the point is on the sand (within the beach width of the shore).
    bool OnBeach(eng::Vector2 xz) const;
    // The shore as a closed polygon of `segments` points (at least 3), counter-clockwise from +Z.
    std::vector<eng::Vector2> Outline(int segments = 128) const;

private:
    static constexpr int kWaves = 4;
    float amplitude_[kWaves];
    float phase_[kWaves];
};

}  // namespace content
