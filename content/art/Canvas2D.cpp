/*
 * Rasterises shapes straight into a texture's bytes, four per pixel. Fill and Cut both go through
 * ForCovered, which limits the loop to the shape's bounds and the clipped region, and hands each
 * touched pixel's address, centre and coverage to a callback. The texture is held by reference and
 * must outlive the canvas.
 */
#include "content/art/Canvas2D.h"

#include <algorithm>
#include <cmath>

namespace content {

using eng::Color;
using eng::Vector2;

Canvas2D::Canvas2D(eng::Texture& texture, int x, int y, int width, int height) : texture_(texture) {
    int x1 = std::min(x + std::max(width, 0), texture.width());
    int y1 = std::min(y + std::max(height, 0), texture.height());
    int cx = std::max(x, 0), cy = std::max(y, 0);
    // Local coordinates stay relative to the requested corner even when it was clipped.
    x0_ = x;
    y0_ = y;
    // With x = -10, width 64 and a texture 32 wide, x1 is 32, width_ becomes 42 and clipX_ 10, so
    // local columns 10 to 41 are painted. A region wholly outside leaves the loops empty.
    width_ = std::max(0, x1 - x);
    height_ = std::max(0, y1 - y);
    clipX_ = cx - x;
    clipY_ = cy - y;
}

uint8_t* Canvas2D::PixelAt(int x, int y) const {
    // Does no bounds check: callers must pass local coordinates from clipX_ and clipY_ up to, but
    // not including, width_ and height_.
    return texture_.data() + (static_cast<size_t>(y0_ + y) * texture_.width() + (x0_ + x)) * 4;
}

static uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

static void Store(uint8_t* p, Color c) {
    for (int i = 0; i < 4; ++i) p[i] = ToByte(c[i]);
}

static Color Load(const uint8_t* p) { return Color(p[0], p[1], p[2], p[3]) / 255.0f; }

template <typename PixelFn>
void Canvas2D::ForCovered(const Shape2D& shape, PixelFn fn) {
    Vector2 min, max;
    // The margin of 1 keeps edge pixels whose centres lie just outside the shape but are still
    // partly covered.
    shape.Bounds(1.0f, min, max);
    int xa = std::max(clipX_, static_cast<int>(std::floor(min.x)));
    int ya = std::max(clipY_, static_cast<int>(std::floor(min.y)));
    int xb = std::min(width_, static_cast<int>(std::ceil(max.x)) + 1);
    int yb = std::min(height_, static_cast<int>(std::ceil(max.y)) + 1);
    for (int y = ya; y < yb; ++y)
        for (int x = xa; x < xb; ++x) {
            Vector2 centre(x + 0.5f, y + 0.5f);
            // A pixel is a unit square: half a pixel of distance is the full ramp of its edge.
            float coverage = std::clamp(0.5f - shape.Distance(centre), 0.0f, 1.0f);
            // A centre on the edge gives 0.5, one half a pixel inside gives 1, and one half a
            // pixel outside gives 0 and is skipped.
            if (coverage > 0) fn(PixelAt(x, y), centre, coverage);
        }
}

void Canvas2D::Clear(Color c) {
    for (int y = clipY_; y < height_; ++y)
        for (int x = clipX_; x < width_; ++x) Store(PixelAt(x, y), c);
}

void Canvas2D::Fill(const Shape2D& shape, const Paint& paint, float opacity) {
    ForCovered(shape, [&](uint8_t* p, Vector2 at, float coverage) {
        Color src = paint.At(at);
        float sa = src.a * coverage * opacity;
        if (sa <= 0) return;
        Color dst = Load(p);
        float outA = sa + dst.a * (1 - sa);
        Color out(0);
        if (outA > 0) {
            // Dividing by the result's alpha keeps the colour straight: half-covering red over a
            // clear pixel stores full red at alpha 0.5, not a darkened red.
            for (int i = 0; i < 3; ++i) out[i] = (src[i] * sa + dst[i] * dst.a * (1 - sa)) / outA;
        }
        out.a = outA;
        Store(p, out);
    });
}

void Canvas2D::FillOutlined(const Shape2D& shape, const Paint& paint, Color outline, float outlineWidth) {
    // The outline is filled solid beneath the whole shape, so a translucent paint lets its colour
    // show through.
    Fill(shape.Grown(outlineWidth), Paint::Solid(outline));
    Fill(shape, paint);
}

void Canvas2D::Cut(const Shape2D& shape) {
    ForCovered(shape, [](uint8_t* p, Vector2, float coverage) {
        // Only alpha shrinks; the colour bytes stay, but a later Fill weighs them by the remaining
        // alpha, so a fully cut pixel adds nothing.
        p[3] = ToByte(p[3] / 255.0f * (1 - coverage));
    });
}

Color Canvas2D::GetPixel(int x, int y) const {
    if (x < clipX_ || y < clipY_ || x >= width_ || y >= height_) return Color(0);
    return Load(PixelAt(x, y));
}

}  // namespace content
