#include "content/island/PropGeometry.h"

#include <algorithm>
#include <cmath>

#include "platform/core/VectorMath.h"
#include "platform/core/Mathf.h"

namespace content {

using eng::Vector2;
using eng::Vector3;

namespace {

Vector2 Xz(Vector3 v) { return {v.x, v.z}; }

// The prop's right (+X) and forward (+Z) directions on the ground.
void Axes(float yaw, Vector2& right, Vector2& forward) {
    float s = std::sin(yaw * eng::kDeg2Rad), c = std::cos(yaw * eng::kDeg2Rad);
    forward = {s, c};
    right = {c, -s};
}

// Ground point in the prop's own frame.
Vector2 ToLocal(const IslandProp& p, Vector2 xz) {
    Vector2 right, forward;
    Axes(p.yaw, right, forward);
    Vector2 d = xz - Xz(p.position);
    return {eng::Dot(d, right), eng::Dot(d, forward)};
}

// Distance on the ground from a point to the footprint (0 inside).
float FootprintDistance(const IslandProp& p, Vector2 xz) {
    if (p.shape == PropShape::Cylinder) return std::max(0.0f, eng::Length(xz - Xz(p.position)) - 0.5f * p.size.x);
    Vector2 local = ToLocal(p, xz);
    Vector2 q = eng::Max(eng::Abs(local) - 0.5f * Vector2(p.size.x, p.size.z), Vector2(0));
    return eng::Length(q);
}

// Negative when the intervals overlap, by the smaller shift that would part them: [0, 2] and [1.5,
// 3] give -0.5, and intervals that just touch give 0.
float IntervalGap(float a0, float a1, float b0, float b1) { return std::max(b0 - a1, a0 - b1); }

// Separating-axis test of two yawed rectangles: the smallest overlap along the four axes.
float BoxBoxDepth(const IslandProp& a, const IslandProp& b) {
    Vector2 ar, af, br, bf;
    Axes(a.yaw, ar, af);
    Axes(b.yaw, br, bf);
    Vector2 d = Xz(b.position) - Xz(a.position);
    float depth = 1e9f;
    for (Vector2 axis : {ar, af, br, bf}) {
        float ra = 0.5f * (a.size.x * std::abs(eng::Dot(ar, axis)) + a.size.z * std::abs(eng::Dot(af, axis)));
        float rb = 0.5f * (b.size.x * std::abs(eng::Dot(br, axis)) + b.size.z * std::abs(eng::Dot(bf, axis)));
        depth = std::min(depth, ra + rb - std::abs(eng::Dot(d, axis)));
    }
    return depth;
}

}  // namespace

Vector2 LocalToWorld(Vector2 centre, float yawDegrees, Vector2 local) {
    Vector2 right, forward;
    Axes(yawDegrees, right, forward);
    return centre + right * local.x + forward * local.y;
}

std::vector<Vector2> FootprintCorners(const IslandProp& p) {
    std::vector<Vector2> out;
    if (p.shape == PropShape::Cylinder) {
        float r = 0.5f * p.size.x;
        for (int i = 0; i < 8; ++i) {
            float a = i * 0.7853982f;
            out.push_back(Xz(p.position) + r * Vector2(std::sin(a), std::cos(a)));
        }
        return out;
    }
    Vector2 h(0.5f * p.size.x, 0.5f * p.size.z);
    for (Vector2 s : {Vector2(-1, -1), Vector2(1, -1), Vector2(1, 1), Vector2(-1, 1)})
        out.push_back(LocalToWorld(Xz(p.position), p.yaw, h * s));
    return out;
}

bool FootprintContains(const IslandProp& p, Vector2 xz, float margin) {
    if (p.shape == PropShape::Cylinder) return eng::Length(xz - Xz(p.position)) <= 0.5f * p.size.x + margin;
    Vector2 local = ToLocal(p, xz);
    return std::abs(local.x) <= 0.5f * p.size.x + margin && std::abs(local.y) <= 0.5f * p.size.z + margin;
}

bool PropsOverlap(const IslandProp& a, const IslandProp& b, float tolerance) {
    if (IntervalGap(a.bottom(), a.top(), b.bottom(), b.top()) > -tolerance) return false;
    bool aRound = a.shape == PropShape::Cylinder, bRound = b.shape == PropShape::Cylinder;
    if (aRound && bRound) {
        float reach = 0.5f * (a.size.x + b.size.x);
        return eng::Length(Xz(a.position) - Xz(b.position)) < reach - tolerance;
    }
    if (aRound || bRound) {
        const IslandProp& round = aRound ? a : b;
        const IslandProp& box = aRound ? b : a;
        Vector2 local = ToLocal(box, Xz(round.position));
        Vector2 h(0.5f * box.size.x, 0.5f * box.size.z);
        Vector2 q = eng::Abs(local) - h;
        // Signed distance from the cylinder's axis to the rectangle.
        float d = eng::Length(eng::Max(q, Vector2(0))) + std::min(std::max(q.x, q.y), 0.0f);
        return d < 0.5f * round.size.x - tolerance;
    }
    return BoxBoxDepth(a, b) > tolerance;
}

bool CapsuleHits(const IslandProp& p, Vector3 base, float radius, float height, float tolerance) {
    // The capsule is a vertical segment grown by its radius: radius 0.4 and height 1.8 at base 0
    // give a segment from 0.4 to 1.4. A height under two radii shrinks it to a point.
    float y0 = base.y + radius, y1 = base.y + std::max(height - radius, radius);
    float dy = std::max(0.0f, IntervalGap(y0, y1, p.bottom(), p.top()));
    float dh = FootprintDistance(p, {base.x, base.z});
    // The ground and vertical distances are at right angles, so their squares add up to the
    // squared distance from segment to prop.
    return dh * dh + dy * dy < (radius - tolerance) * (radius - tolerance);
}

bool OnIsland(const IslandGround& ground, const IslandProp& p, float margin) {
    for (Vector2 c : FootprintCorners(p))
        if (!ground.Contains(c, margin)) return false;
    return true;
}

float RampSurface(const IslandProp& ramp, Vector2 xz) {
    if (!FootprintContains(ramp, xz)) return -1;
    float along = ToLocal(ramp, xz).y / ramp.size.z + 0.5f;  // 0 at the low end, 1 at the high end
    // On a ramp 4 long and 2 high standing at 0, local z = 1 gives 1 / 4 + 0.5 = 0.75, so the
    // surface is at 1.5.
    return ramp.bottom() + std::clamp(along, 0.0f, 1.0f) * ramp.size.y;
}

float RampSlope(const IslandProp& ramp) { return std::atan2(ramp.size.y, ramp.size.z) * eng::kRad2Deg; }

}  // namespace content
