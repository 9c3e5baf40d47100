/*
 * Produces a repeatable number sequence from four 64-bit words of state. InitState spreads one
 * seed over the words, and the other draws are all shaped from NextU32. Adding, dropping or
 * reordering a draw therefore shifts the numbers that later callers get.
 */
#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
constexpr float kTwoPi = 6.283185307179586f;
}  // namespace

void Random::InitState(uint64_t seed) {
    // SplitMix advances seed through its reference, so the words differ and cannot all be zero, a
    // state the generator would never leave.
    for (auto& s : s_) s = SplitMix(seed);
}

// xoshiro256**: small, fast and well tested.
uint32_t Random::NextU32() {
    uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return static_cast<uint32_t>(result >> 32);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, because max - min can overflow an int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Rejection keeps every value equally likely.
    uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    uint64_t r;
    // With span 3, 2^32 % 3 is 1, so the single top value is redrawn.
    do r = NextU32();
    while (r >= limit);
    return static_cast<int>(min + static_cast<int64_t>(r % span));
}

// 24 bits fit a float exactly, and dividing by 2^24 - 1 makes 1.0 reachable.
float Random::value() { return static_cast<float>(NextU32() >> 8) / static_cast<float>((1u << 24) - 1); }

float Random::Range(float min, float max) { return min + (max - min) * value(); }

Vector2 Random::insideUnitCircle() {
    // Area grows with the square of the radius; the root stops points crowding the centre.
    float r = std::sqrt(value());
    float a = value() * kTwoPi;
    return {r * std::cos(a), r * std::sin(a)};
}

Vector3 Random::onUnitSphere() {
    float z = Range(-1.0f, 1.0f);
    float a = value() * kTwoPi;
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

Vector3 Random::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

}  // namespace eng
