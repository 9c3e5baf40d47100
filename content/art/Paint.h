#pragma once
// What a shape is filled with: one colour, or a gradient along a line or out from a centre.
// Colours are straight (not premultiplied) RGBA in 0..1, stored in the texture as they are.
#include <algorithm>

#include "platform/core/VectorMath.h"
#include "platform/core/MathTypes.h"

namespace content {

struct Paint {
    enum class Kind { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    eng::Color from{1}, to{1};
    eng::Vector2 a{0}, b{0};  // linear: start and end points; radial: centre and (radius, 0)
    bool smooth = false;      // eases the blend (smoothstep) for soft glows

    static Paint Solid(eng::Color c) { return {Kind::Solid, c, c, {}, {}, false}; }
    // `from` at point a, `to` at point b, held beyond them.
    static Paint Linear(eng::Vector2 a, eng::Vector2 b, eng::Color from, eng::Color to) {
        return {Kind::Linear, from, to, a, b, false};
    }
    // `from` at the centre, `to` at `radius` and beyond.
    static Paint Radial(eng::Vector2 centre, float radius, eng::Color from, eng::Color to) {
        return {Kind::Radial, from, to, centre, {radius, 0}, false};
    }
    Paint Smooth() const {
        Paint p = *this;
        p.smooth = true;
        return p;
    }

    eng::Color At(eng::Vector2 p) const {
        float t = 0;
        if (kind == Kind::Linear) {
            eng::Vector2 d = b - a;
            float len2 = eng::Dot(d, d);
            t = len2 > 0 ? eng::Dot(p - a, d) / len2 : 0;
        } else if (kind == Kind::Radial) {
            t = b.x > 0 ? eng::Length(p - a) / b.x : 1;
        }
        t = std::clamp(t, 0.0f, 1.0f);
        if (smooth) t = t * t * (3 - 2 * t);
        return from + (to - from) * t;
    }
};

// Colour from 0xRRGGBB with an alpha in 0..1.
inline eng::Color Hex(unsigned rgb, float alpha = 1) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
}

}  // namespace content
