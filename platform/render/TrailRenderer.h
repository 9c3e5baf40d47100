#pragma once
// A streak behind a moving object: while `emitting`, the object's position is recorded each
// frame it has moved at least minVertexDistance; points fade out `time` seconds after they were
// laid. Switching emitting off lets the streak fade without laying new points; Clear() drops it.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace eng {

class TrailRenderer : public Behaviour {
public:
    struct Point {
        Vector3 position;
        float time;  // game time it was laid
    };

    bool emitting = true;
    float time = 0.5f;
    float minVertexDistance = 0.1f;
    float startWidth = 0.25f;
    float endWidth = 0.0f;
    Color startColor{1.0f};
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    // At most this many points are kept (oldest go first), so a trail never grows without end.
    int maxPoints = 64;

    const std::vector<Point>& points() const { return points_; }
    int positionCount() const { return static_cast<int>(points_.size()); }
    void Clear() { points_.clear(); }

    void Awake() override { points_.reserve(static_cast<size_t>(maxPoints > 0 ? maxPoints : 1)); }
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Point> points_;
};

}  // namespace eng
