#pragma once
// One texture shared by many small pictures (icons), packed in shelves with a pixel of space
// around each so linear filtering does not bleed between them. Content draws each icon into
// the rectangle it was given, then calls texture().Touch().
#include "platform/render/Texture.h"
#include "platform/ui/Sprite.h"

namespace eng {

class SpriteAtlas {
public:
    // width, height: the texture's size in pixels (at least 1).
    SpriteAtlas(int width, int height);
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    // A new transparent rectangle of width x height pixels. An empty sprite when it does not
    // fit in what is left, or when a side is not positive.
    Sprite Allocate(int width, int height);
    // Fills the sprite's pixels with one colour (RGBA 0..255).
    void Fill(const Sprite& sprite, uint8_t r, uint8_t g, uint8_t b, uint8_t a);

    Texture& texture() { return texture_; }
    const Texture& texture() const { return texture_; }

private:
    static constexpr int kPadding = 1;
    Texture texture_;
    int shelfX_ = kPadding;
    int shelfY_ = kPadding;
    int shelfHeight_ = 0;
};

}  // namespace eng
