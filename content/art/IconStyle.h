#pragma once
// The shared look of the icons: one dark outline colour around whole silhouettes, drawn
// before any fill so that parts of one object merge into a single outlined shape.
#include <initializer_list>

#include "content/art/Canvas2D.h"

namespace content::iconstyle {

inline const eng::Color kOutline = Hex(0x1b1e33);

struct Part {
    Shape2D shape;
    Paint paint;
};

// All outlines first (each part grown by `width`), then the fills in the order given.
inline void DrawParts(Canvas2D& c, std::initializer_list<Part> parts, float width = 3) {
    for (const Part& p : parts) c.Fill(p.shape.Grown(width), Paint::Solid(kOutline));
    for (const Part& p : parts) c.Fill(p.shape, p.paint);
}

// Top-lit vertical gradient between y0 and y1: lighter above, darker below.
inline Paint Lit(unsigned light, unsigned dark, float y0, float y1) {
    return Paint::Linear({0, y0}, {0, y1}, Hex(light), Hex(dark));
}

inline Shape2D Rect(float x0, float y0, float x1, float y1, float r = 1.5f) {
    return Shape2D::RoundRect({x0, y0}, {x1, y1}, r);
}

inline Shape2D Poly(std::initializer_list<eng::Vector2> pts) { return Shape2D::Polygon(pts); }

}  // namespace content::iconstyle
