#include "content/art/Shape2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/VectorMath.h"

namespace content {

using eng::Vector2;

Shape2D Shape2D::Circle(Vector2 centre, float radius) {
    Shape2D s;
    s.kind_ = Kind::Circle;
    s.a_ = centre;
    s.radius_ = std::max(radius, 0.0f);
    return s;
}

Shape2D Shape2D::RoundRect(Vector2 min, Vector2 max, float radius) {
    Shape2D s;
    s.kind_ = Kind::RoundRect;
    s.a_ = eng::Min(min, max);
    s.b_ = eng::Max(min, max);
    Vector2 size = s.b_ - s.a_;
    s.radius_ = std::clamp(radius, 0.0f, 0.5f * std::min(size.x, size.y));
    return s;
}

Shape2D Shape2D::Capsule(Vector2 a, Vector2 b, float radius) {
    Shape2D s;
    s.kind_ = Kind::Capsule;
    s.a_ = a;
    s.b_ = b;
    s.radius_ = std::max(radius, 0.0f);
    return s;
}

Shape2D Shape2D::Polygon(std::vector<Vector2> points) {
    Shape2D s;
    s.kind_ = Kind::Polygon;
    s.points_ = std::move(points);
    return s;
}

Shape2D Shape2D::Grown(float by) const {
    Shape2D s = *this;
    // A band thickens to both sides instead of moving: radius 6 with Band(3) grown by 3 covers
    // radii 1.5 to 10.5.
    if (s.band_ >= 0)
        s.band_ = std::max(0.0f, s.band_ + by);
    else
        s.offset_ += by;
    return s;
}

Shape2D Shape2D::Band(float thickness) const {
    Shape2D s = *this;
    s.band_ = std::max(0.0f, 0.5f * thickness);
    return s;
}

static float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float len2 = eng::Dot(ab, ab);
    float t = len2 > 0 ? std::clamp(eng::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return eng::Length(p - (a + t * ab));
}

float Shape2D::Distance(Vector2 p) const {
    float d = std::numeric_limits<float>::max();
    switch (kind_) {
    case Kind::Circle:
        d = eng::Length(p - a_) - radius_;
        break;
    case Kind::RoundRect: {
        Vector2 centre = 0.5f * (a_ + b_);
        Vector2 half = 0.5f * (b_ - a_) - Vector2(radius_);
        Vector2 q = eng::Abs(p - centre) - half;
        d = eng::Length(eng::Max(q, Vector2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius_;
        break;
    }
    case Kind::Capsule:
        d = SegmentDistance(p, a_, b_) - radius_;
        break;
    case Kind::Polygon: {
        size_t n = points_.size();
        if (n < 3) break;
        bool inside = false;
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            Vector2 pi = points_[i], pj = points_[j];
            d = std::min(d, SegmentDistance(p, pi, pj));
            if ((pi.y > p.y) != (pj.y > p.y) &&
                p.x < (pj.x - pi.x) * (p.y - pi.y) / (pj.y - pi.y) + pi.x)
                inside = !inside;
        }
        if (inside) d = -d;
        break;
    }
    }
    if (d == std::numeric_limits<float>::max()) return d;
    d -= offset_;
    if (band_ >= 0) d = std::abs(d) - band_;
    return d;
}

void Shape2D::Bounds(float margin, Vector2& min, Vector2& max) const {
    switch (kind_) {
    case Kind::Circle:
        min = a_ - Vector2(radius_);
        max = a_ + Vector2(radius_);
        break;
    case Kind::RoundRect:
        min = a_;
        max = b_;
        break;
    case Kind::Capsule:
        min = eng::Min(a_, b_) - Vector2(radius_);
        max = eng::Max(a_, b_) + Vector2(radius_);
        break;
    case Kind::Polygon:
        if (points_.empty()) {
            min = max = Vector2(0);
            return;
        }
        min = max = points_[0];
        for (Vector2 q : points_) {
            min = eng::Min(min, q);
            max = eng::Max(max, q);
        }
        break;
    }
    float grow = std::max(0.0f, offset_ + std::max(band_, 0.0f)) + margin;
    min -= Vector2(grow);
    max += Vector2(grow);
}

}  // namespace content
