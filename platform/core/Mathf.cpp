#include "platform/core/Mathf.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

int SaturatingAdd(int a, int b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}
float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

float MoveTowards(float current, float target, float maxDelta) {
    // A negative maxDelta fails this test, so the step leads away from the target: from 0 toward
    // 10 by -1 gives -1.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

namespace {
template <class V>
V MoveTowardsVec(V current, V target, float maxDelta) {
    V d = target - current;
    float sq = glm::dot(d, d);
    // Equal points return here because the division below would be 0 / 0. Squaring loses the sign,
    // so without the maxDelta >= 0 check a step of -5 would snap to a target 3 away.
    if (sq == 0.0f || (maxDelta >= 0.0f && sq <= maxDelta * maxDelta)) return target;
    return current + d / std::sqrt(sq) * maxDelta;
}
}  // namespace

Vector3 MoveTowards(Vector3 c, Vector3 t, float d) { return MoveTowardsVec(c, t, d); }
Vector4 MoveTowards(Vector4 c, Vector4 t, float d) { return MoveTowardsVec(c, t, d); }

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Clamp01(t); }
Vector4 Lerp(Vector4 a, Vector4 b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Also works for a falling range: a = 10, b = 0, v = 2.5 gives -7.5 / -10 = 0.75. Equal ends would
// divide by zero, hence the 0.
float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }

Quaternion Slerp(Quaternion a, Quaternion b, float t) {
    t = Clamp01(t);
    // b and -b are the same rotation; flipping the sign on a negative dot picks the shorter way
    // round.
    if (glm::dot(a, b) < 0.0f) b = -b;
    return glm::normalize(glm::slerp(a, b, t));
}

Quaternion Lerp(Quaternion a, Quaternion b, float t) {
    t = Clamp01(t);
    if (glm::dot(a, b) < 0.0f) b = -b;
    Quaternion q{a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    return glm::normalize(q);
}

// floor rounds down, so negatives wrap upward: -30 with length 360 gives -30 + 360 = 330. The
// clamp catches rounding that lands just outside the range.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

float DeltaAngle(float current, float target) {
    // From 10 to 350 this is 340, which becomes -20; from 350 to 10, -340 wraps to 20.
    float d = Repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    if (glm::dot(forward, forward) < 1e-12f) return Quaternion{1, 0, 0, 0};
    Vector3 z = glm::normalize(forward);
    // The cross product shrinks to nothing when up and z are parallel, which the next test catches
    // before normalising.
    Vector3 x = glm::cross(up, z);
    if (glm::dot(x, x) < 1e-12f) {
        // Looking straight along up: any right angle will do, keep it stable.
        Vector3 other = std::fabs(z.z) < 0.9f ? kForward : kRight;
        x = glm::cross(other, z);
    }
    x = glm::normalize(x);
    Vector3 y = glm::cross(z, x);
    glm::mat3 m{x, y, z};
    return glm::normalize(glm::quat_cast(m));
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    if (glm::dot(axis, axis) < 1e-12f) return Quaternion{1, 0, 0, 0};
    return glm::angleAxis(degrees * kDeg2Rad, glm::normalize(axis));
}

Quaternion Euler(Vector3 d) {
    // The rightmost factor acts first, hence Z, X, Y.
    return AngleAxis(d.y, kUp) * AngleAxis(d.x, kRight) * AngleAxis(d.z, kForward);
}

namespace {
float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0.0f) r += 360.0f;
    // A tiny negative remainder plus 360 can round to exactly 360, which has to read as 0.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}
}  // namespace

Vector3 EulerAngles(Quaternion q) {
    // Rotation matrix R = Ry * Rx * Rz; glm stores columns, so R(row, col) = m[col][row].
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    float sx = -m[2][1];
    // Rounding can push the sine just past 1, where asin would give NaN.
    sx = Clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: the roll folds into the yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

float Angle(Quaternion a, Quaternion b) {
    float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
    // The dot product is the cosine of half the angle, hence the factor 2. Close to 1, acos
    // magnifies rounding noise, so such pairs count as equal.
    return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(std::min(d, 1.0f)) * kRad2Deg;
}

float Angle(Vector3 from, Vector3 to) {
    float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denom < 1e-15f) return 0.0f;
    return std::acos(Clamp(glm::dot(from, to) / denom, -1.0f, 1.0f)) * kRad2Deg;
}

bool SameVector(Vector3 a, Vector3 b) {
    Vector3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

int RoundToEven(double v) {
    double r = std::floor(v + 0.5);
    // For 2.5, r is 3: exactly a half away and odd, so it drops to 2. For 3.5, r is 4 and stays.
    if (r - v == 0.5 && std::fmod(r, 2.0) != 0.0) r -= 1.0;
    return static_cast<int>(r);
}

std::string FormatN0(int64_t v) {
    char digits[24];
    int n = 0;
    // Negating in unsigned arithmetic also gives the right magnitude for the smallest int64_t,
    // which has no positive counterpart.
    uint64_t u = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    do {
        digits[n++] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u);
    std::string out;
    out.reserve(static_cast<size_t>(n + n / 3 + 1));
    if (v < 0) out.push_back('-');
    for (int i = n - 1; i >= 0; --i) {
        out.push_back(digits[i]);
        // i counts the digits still to come, so 1234567 gets commas after i = 6 and i = 3:
        // 1,234,567.
        if (i > 0 && i % 3 == 0) out.push_back(',');
    }
    return out;
}

std::string FormatN0(double v) {
    double r = std::floor(v + 0.5);
    if (r - v == 0.5 && std::fmod(r, 2.0) != 0.0) r -= 1.0;
    return FormatN0(static_cast<int64_t>(r));
}

}  // namespace eng
