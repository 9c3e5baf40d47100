/*
 * Bakes a TrueType file into one atlas and answers glyph and kerning lookups from the result. Load
 * reads the file, takes the metrics, packs the ranges into a coverage bitmap, copies that into the
 * texture and then builds the glyph table with its index by code point. Find and Has use only that
 * index, while Kerning still asks the font data.
 */
#include "platform/ui/Font.h"

#include <fstream>
#include <iterator>
#include <ostream>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace eng {

struct Font::Info {
    stbtt_fontinfo font;
    float scale = 1.0f;
};

namespace {

struct Range {
    uint32_t first;
    uint32_t count;
};
constexpr Range kRanges[] = {
    {0x20, 0x5F},     // Basic Latin
    {0xA0, 0x60},     // Latin-1
    {0x100, 0x80},    // Latin Extended-A
    {0x370, 0x90},    // Greek
    {0x400, 0x100},   // Cyrillic
    {0x2010, 0x18},   // dashes, quotes, bullet, ellipsis
    {0x20AC, 0x1},    // euro sign
    {0xFFFD, 0x1},    // replacement character
};
// Code points below this get a slot in the index. The euro sign at 0x20AC still fits; 0xFFFD does
// not and is reached through fallback_.
constexpr uint32_t kIndexed = 0x2100;

}  // namespace

// Defined here because deleting info_ needs the complete Info type.
Font::~Font() = default;

std::string Font::SystemFontPath(bool bold) {
    return bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

std::unique_ptr<Font> Font::Load(const std::string& path, std::ostream& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors << "Font: cannot read " << path << " (is fonts-dejavu-core installed?); text will not show.\n";
        return nullptr;
    }
    std::unique_ptr<Font> f(new Font());
    f->path_ = path;
    // The bytes must stay unchanged as long as the font lives: stb_truetype keeps a pointer into
    // them, and Kerning reads through it.
    f->data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    f->info_ = std::make_unique<Info>();
    if (f->data_.empty() ||
        !stbtt_InitFont(&f->info_->font, f->data_.data(), stbtt_GetFontOffsetForIndex(f->data_.data(), 0))) {
        errors << "Font: " << path << " is not a TrueType font; text will not show.\n";
        return nullptr;
    }
    // This scale makes ascent minus descent come to kBakeSize pixels, matching the packed glyphs.
    f->info_->scale = stbtt_ScaleForPixelHeight(&f->info_->font, kBakeSize);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&f->info_->font, &ascent, &descent, &gap);
    f->ascent_ = ascent * f->info_->scale;
    f->descent_ = descent * f->info_->scale;
    f->lineGap_ = gap * f->info_->scale;

    constexpr int kRangeCount = static_cast<int>(std::size(kRanges));
    std::vector<stbtt_packedchar> packed[kRangeCount];
    stbtt_pack_range ranges[kRangeCount];
    for (int r = 0; r < kRangeCount; ++r) {
        packed[r].resize(kRanges[r].count);
        ranges[r] = {};
        ranges[r].font_size = kBakeSize;
        ranges[r].first_unicode_codepoint_in_range = static_cast<int>(kRanges[r].first);
        ranges[r].num_chars = static_cast<int>(kRanges[r].count);
        ranges[r].chardata_for_range = packed[r].data();
    }
    // Grow the atlas until everything fits.
    std::vector<unsigned char> coverage;
    int size = 1024;
    // Tries sides of 1024, 2048 and 4096, clearing the bitmap and packing from scratch each time;
    // 4096 is the last size tried.
    for (;; size *= 2) {
        coverage.assign(static_cast<size_t>(size) * size, 0);
        stbtt_pack_context pc;
        if (!stbtt_PackBegin(&pc, coverage.data(), size, size, 0, 2, nullptr)) return nullptr;
        const bool ok = stbtt_PackFontRanges(&pc, f->data_.data(), 0, ranges, kRangeCount) != 0;
        stbtt_PackEnd(&pc);
        if (ok || size >= 4096) break;
    }
    f->atlas_.Resize(size, size);
    f->atlas_.mipmaps = true;
    uint8_t* px = f->atlas_.data();
    for (size_t i = 0; i < coverage.size(); ++i) {
        // Colour is white everywhere and only alpha carries the coverage, so filtering and mipmaps
        // do not darken the edges.
        px[i * 4 + 0] = px[i * 4 + 1] = px[i * 4 + 2] = 255;
        px[i * 4 + 3] = coverage[i];
    }
    f->atlas_.Touch();

    f->index_.assign(kIndexed, -1);
    const float inv = 1.0f / static_cast<float>(size);
    for (int r = 0; r < kRangeCount; ++r) {
        for (uint32_t k = 0; k < kRanges[r].count; ++k) {
            const uint32_t cp = kRanges[r].first + k;
            const int glyphIndex = stbtt_FindGlyphIndex(&f->info_->font, static_cast<int>(cp));
            // Glyph 0 means the font has no such character. The replacement character is kept even
            // then, so fallback_ has an entry to point to.
            if (glyphIndex == 0 && cp != 0xFFFD) continue;  // the font lacks it
            const stbtt_packedchar& c = packed[r][k];
            Glyph g;
            g.codePoint = cp;
            // stb_truetype measures y downward from the baseline and Glyph upward, so the signs
            // flip and top and bottom swap: yoff -30 and yoff2 2 become max.y 30 and min.y -2.
            g.min = {c.xoff, -c.yoff2};
            g.max = {c.xoff2, -c.yoff};
            g.uvMin = {c.x0 * inv, c.y0 * inv};
            g.uvMax = {c.x1 * inv, c.y1 * inv};
            g.advance = c.xadvance;
            if (cp == 0xFFFD) f->fallback_ = static_cast<int32_t>(f->glyphs_.size());
            if (cp < kIndexed) f->index_[cp] = static_cast<int32_t>(f->glyphs_.size());
            f->glyphs_.push_back(g);
        }
    }
    return f;
}

const Glyph& Font::Find(uint32_t cp) const {
    // The index holds -1 for code points that were not baked, and those past its end fail the size
    // test; both get the fallback.
    if (cp < index_.size() && index_[cp] >= 0) return glyphs_[index_[cp]];
    return glyphs_[fallback_];
}

bool Font::Has(uint32_t cp) const { return cp < index_.size() && index_[cp] >= 0; }

float Font::Kerning(uint32_t left, uint32_t right) const {
    // A zero on either side stands for no neighbour and gives no kerning.
    if (!left || !right) return 0.0f;
    return stbtt_GetCodepointKernAdvance(&info_->font, static_cast<int>(left), static_cast<int>(right)) * info_->scale;
}

}  // namespace eng
