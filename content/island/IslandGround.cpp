#include "content/island/IslandGround.h"

#include <algorithm>
#include <cmath>

#include "platform/core/VectorMath.h"
#include "platform/core/Random.h"

namespace content {

namespace {
constexpr float kBaseRadius = 225;
constexpr float kTwoPi = 6.2831853f;
}  // namespace

IslandGround::IslandGround(uint64_t seed) {
    eng::Random rng(seed * 7919 + 17);
    // Low harmonics only, each weaker than the last: coves and headlands, never spikes. The
    // amplitudes add up to at most 14 units, so the island stays 420-480 units across.
    for (int k = 0; k < kWaves; ++k) {
        amplitude_[k] = rng.Range(2.0f, 7.0f) / (1 + 0.5f * k);
        phase_[k] = rng.Range(0.0f, kTwoPi);
    }
}

float IslandGround::ShoreRadius(float radians) const {
    float r = kBaseRadius;
    for (int k = 0; k < kWaves; ++k) r += amplitude_[k] * std::cos((k + 2) * radians + phase_[k]);
    return r;
}

bool IslandGround::Contains(eng::Vector2 xz, float margin) const {
    float angle = std::atan2(xz.x, xz.y);
    // The shore curve is not a circle, so its normal leans a little; the factor keeps the
    // margin on the safe side for these gentle waves.
    return eng::Length(xz) <= ShoreRadius(angle) - margin * 1.05f;
}

bool IslandGround::OnBeach(eng::Vector2 xz) const { return Contains(xz) && !Contains(xz, kBeachWidth); }

std::vector<eng::Vector2> IslandGround::Outline(int segments) const {
    segments = std::max(segments, 3);
    std::vector<eng::Vector2> pts;
    pts.reserve(segments);
    for (int i = 0; i < segments; ++i) {
        float a = -kTwoPi * i / segments;  // +Z toward -X is counter-clockwise seen from above
        float r = ShoreRadius(a);
        pts.push_back({r * std::sin(a), r * std::cos(a)});
    }
    return pts;
}

}  // namespace content
