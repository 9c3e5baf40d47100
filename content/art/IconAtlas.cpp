/*
 * Lays the icons out in rows and paints them into one texture. BuildIconAtlas collects the sizes,
 * PackShelves turns them into positions, and only then is the height known, so the texture is
 * resized before a canvas is made on it. Sizes, rects and icons share one index, which is why the
 * packer sorts a list of indices and not the items.
 */
#include "content/art/IconAtlas.h"

#include <algorithm>
#include <numeric>

#include "content/art/Canvas2D.h"
#include "content/art/Icons.h"

namespace content {

std::vector<AtlasRect> PackShelves(const std::vector<AtlasRect>& sizes, int atlasWidth, int padding,
                                   int& usedHeight) {
    std::vector<AtlasRect> out(sizes.size());
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Stable, so icons of one height keep their table order along a row.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return sizes[a].height > sizes[b].height; });
    padding = std::max(padding, 0);
    int x = padding, y = padding, rowHeight = 0;
    usedHeight = 0;
    for (size_t i : order) {
        const AtlasRect& s = sizes[i];
        if (s.width <= 0 || s.height <= 0 || s.width + 2 * padding > atlasWidth) continue;
        // With width 512 and padding 2, items 128 wide land at x 2, 132 and 262; a fourth at 392
        // would need 522, so it opens a new row.
        if (x + s.width + padding > atlasWidth) {
            y += rowHeight + padding;
            x = padding;
            rowHeight = 0;
        }
        out[i] = {x, y, s.width, s.height};
        x += s.width + padding;
        rowHeight = std::max(rowHeight, s.height);
        usedHeight = std::max(usedHeight, y + s.height + padding);
    }
    return out;
}

IconAtlas BuildIconAtlas(int atlasWidth, int padding) {
    const std::vector<IconDef>& icons = Icons();
    std::vector<AtlasRect> sizes;
    sizes.reserve(icons.size());
    for (const IconDef& def : icons) sizes.push_back({0, 0, def.width, def.height});
    int used = 0;
    std::vector<AtlasRect> rects = PackShelves(sizes, atlasWidth, padding, used);
    int height = 1;
    while (height < used) height *= 2;

    IconAtlas atlas;
    atlas.texture.Resize(atlasWidth, height);
    for (size_t i = 0; i < icons.size(); ++i) {
        const AtlasRect& r = rects[i];
        // An empty rect marks an item the packer refused: it is not painted and its name is left
        // out of `rects`.
        if (r.width == 0) continue;
        Canvas2D canvas(atlas.texture, r.x, r.y, r.width, r.height);
        icons[i].paint(canvas);
        atlas.rects[icons[i].name] = r;
    }
    atlas.texture.Touch();
    return atlas;
}

}  // namespace content
