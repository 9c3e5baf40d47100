#pragma once
// Paints anti-aliased shapes into one rectangular region of a texture. Every pixel takes the
// shape's coverage of it (from the shape's signed distance) and blends the paint over what is
// there (straight-alpha "over"). Nothing is drawn outside the region, so icons packed next to
// each other in one atlas never bleed into their neighbours. The texture is Touch()ed by the
// caller once painting is done (painting many shapes should not bump its version each time).
#include "content/art/Paint.h"
#include "content/art/Shape2D.h"
#include "platform/render/Texture.h"

namespace content {

class Canvas2D {
public:
    // The region is clipped to the texture; a region wholly outside it paints nothing.
    Canvas2D(eng::Texture& texture, int x, int y, int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Sets every pixel of the region (no blending).
    void Clear(eng::Color c);
    // Blends the paint over the shape's coverage; `opacity` scales it.
    void Fill(const Shape2D& shape, const Paint& paint, float opacity = 1);
    // The shape grown by `outlineWidth` in the outline colour, then the shape itself on top.
    void FillOutlined(const Shape2D& shape, const Paint& paint, eng::Color outline, float outlineWidth);
    // Removes alpha where the shape covers (holes through whatever was painted).
    void Cut(const Shape2D& shape);

    // Region coordinates; outside the region reads transparent black.
    eng::Color GetPixel(int x, int y) const;

private:
    template <typename PixelFn>
    void ForCovered(const Shape2D& shape, PixelFn fn);
    uint8_t* PixelAt(int x, int y) const;

    eng::Texture& texture_;
    int x0_, y0_, width_, height_;
    int clipX_, clipY_;  // first local pixel inside the texture
};

}  // namespace content
