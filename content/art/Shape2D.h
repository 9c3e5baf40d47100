#pragma once
// A 2D shape described by its signed distance (negative inside, in pixels), which is what lets
// the canvas give every edge an anti-aliased coverage and lets any shape be grown into its own
// outline. Coordinates are the canvas's: pixels, x right, y down, (0,0) the region's top-left.
#include <vector>

#include "platform/core/MathTypes.h"

namespace content {

class Shape2D {
public:
    static Shape2D Circle(eng::Vector2 centre, float radius);
    // Axis-aligned rectangle with corners rounded by `radius` (held to half the shorter side).
    static Shape2D RoundRect(eng::Vector2 min, eng::Vector2 max, float radius);
    // A thick line with round caps: every point within `radius` of the segment a-b.
    static Shape2D Capsule(eng::Vector2 a, eng::Vector2 b, float radius);
    // A simple polygon (either winding, even-odd inside); fewer than 3 points is an empty shape.
    static Shape2D Polygon(std::vector<eng::Vector2> points);

    // The same shape pushed outward by `by` pixels (inward when negative); corners round off.
    Shape2D Grown(float by) const;
    // A band of `thickness` centred on this shape's edge.
    Shape2D Band(float thickness) const;

    float Distance(eng::Vector2 p) const;
    // Box that holds every point with Distance below `margin`.
    void Bounds(float margin, eng::Vector2& min, eng::Vector2& max) const;

private:
    enum class Kind { Circle, RoundRect, Capsule, Polygon };
    Kind kind_ = Kind::Polygon;
    eng::Vector2 a_{0}, b_{0};
    float radius_ = 0;
    float offset_ = 0;     // subtracted from the base distance
    float band_ = -1;      // half thickness when the shape is a band, else negative
    std::vector<eng::Vector2> points_;
};

}  // namespace content
