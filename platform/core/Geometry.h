#pragma once
// Rays, planes and axis-aligned boxes, shared by the renderer (culling, picking) and whoever
// casts rays into the world. Plain values; no service behind them.
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/MathTypes.h"

namespace eng {

struct Ray {
    Vector3 origin{0.0f};
    // Unit length when made by the engine.
    Vector3 direction{0.0f, 0.0f, 1.0f};
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// Points p with dot(normal, p) + distance >= 0 are on the plane's positive (inner) side.
struct Plane {
    Vector3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;
    float GetDistanceToPoint(Vector3 p) const { return glm::dot(normal, p) + distance; }
};

struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};  // half the size on each axis
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.0f; }
    static Bounds FromMinMax(Vector3 lo, Vector3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
    // The box grown to hold p.
    void Encapsulate(Vector3 p) { *this = FromMinMax(glm::min(min(), p), glm::max(max(), p)); }
    bool Contains(Vector3 p) const {
        Vector3 d = glm::abs(p - center);
        return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
};

// The box around `local` after the affine transform m (the exact box of the transformed box).
inline Bounds TransformBounds(const Bounds& local, const Matrix4& m) {
    Vector3 c = Vector3(m * Vector4(local.center, 1.0f));
    Vector3 e{0.0f};
    for (int axis = 0; axis < 3; ++axis)
        e[axis] = std::abs(m[0][axis]) * local.extents.x + std::abs(m[1][axis]) * local.extents.y +
                  std::abs(m[2][axis]) * local.extents.z;
    return {c, e};
}

// True unless the box lies wholly on the outer side of one of the planes (it may still be
// outside near a frustum's corner: a conservative test, as culling wants).
inline bool TestPlanesAABB(const Plane* planes, int count, const Bounds& box) {
    for (int i = 0; i < count; ++i) {
        const Plane& p = planes[i];
        // The corner farthest along the plane's normal.
        Vector3 far = box.center + Vector3{p.normal.x >= 0 ? box.extents.x : -box.extents.x,
                                           p.normal.y >= 0 ? box.extents.y : -box.extents.y,
                                           p.normal.z >= 0 ? box.extents.z : -box.extents.z};
        if (p.GetDistanceToPoint(far) < 0.0f) return false;
    }
    return true;
}

}  // namespace eng
