/*
 * Rectangles are handed out left to right along a shelf, and a new shelf starts under the tallest
 * one of the last; space is never given back.
 */
#include "platform/ui/SpriteAtlas.h"

#include <algorithm>

namespace eng {

SpriteAtlas::SpriteAtlas(int width, int height) : texture_(std::max(width, 1), std::max(height, 1)) {}

Sprite SpriteAtlas::Allocate(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    const int W = texture_.width(), H = texture_.height();
    // In a 64 x 64 atlas, two 30 x 30 sprites go to x = 1 and x = 32. A third would need 63 + 30 +
    // 1 = 94, so it opens a shelf at y = 1 + 30 + 1 = 32.
    if (shelfX_ + width + kPadding > W) {
        shelfX_ = kPadding;
        shelfY_ += shelfHeight_ + kPadding;
        shelfHeight_ = 0;
    }
    if (shelfX_ + width + kPadding > W || shelfY_ + height + kPadding > H) return {};
    Sprite s;
    s.texture = &texture_;
    s.x = shelfX_;
    s.y = shelfY_;
    s.width = width;
    s.height = height;
    s.uvMin = {float(s.x) / W, float(s.y) / H};
    s.uvMax = {float(s.x + width) / W, float(s.y + height) / H};
    shelfX_ += width + kPadding;
    shelfHeight_ = std::max(shelfHeight_, height);
    return s;
}

void SpriteAtlas::Fill(const Sprite& s, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (s.texture != &texture_) return;
    for (int y = s.y; y < s.y + s.height; ++y)
        for (int x = s.x; x < s.x + s.width; ++x) texture_.SetPixel(x, y, r, g, b, a);
    texture_.Touch();
}

}  // namespace eng
