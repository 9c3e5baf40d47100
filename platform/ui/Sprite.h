#pragma once
// A picture inside a texture: the texture, its uv rectangle and its size in pixels. A sprite
// with no texture draws plain colour. Sprites are small values; the texture (usually a
// SpriteAtlas's) must outlive every image showing it.
#include "platform/core/MathTypes.h"

namespace eng {

class Texture;

struct Sprite {
    const Texture* texture = nullptr;
    // uv of the picture's top-left and bottom-right texels' outer corners (v grows downward).
    Vector2 uvMin{0.0f};
    Vector2 uvMax{1.0f};
    // The rectangle in the texture's pixels, for whoever draws into it.
    int x = 0, y = 0, width = 0, height = 0;

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite&) const = default;
};

}  // namespace eng
