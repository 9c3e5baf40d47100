#pragma once
// Packs every icon of Icons() into one RGBA texture and says where each one landed.
#include <map>
#include <string>
#include <vector>

#include "platform/render/Texture.h"

namespace content {

struct AtlasRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// Shelf packing: tallest first, left to right in rows, a new row when one is full. Rects come
// back in input order with `padding` transparent pixels kept between neighbours and the
// texture's edges. `usedHeight` is the bottom of the last row plus padding. An item wider
// than the atlas (after padding) or with a non-positive size gets an empty rect at (0, 0).
std::vector<AtlasRect> PackShelves(const std::vector<AtlasRect>& sizes, int atlasWidth, int padding,
                                   int& usedHeight);

struct IconAtlas {
    eng::Texture texture;
    std::map<std::string, AtlasRect> rects;  // pixel rects, top row first
};

// Paints every icon into a fresh atlas `atlasWidth` wide, as tall as the next power of two
// that holds them.
IconAtlas BuildIconAtlas(int atlasWidth = 512, int padding = 2);

}  // namespace content
