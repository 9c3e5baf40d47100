#pragma once
// A TrueType font baked once into a glyph atlas (a Texture used as a coverage mask), with the
// metrics that text layout needs. Glyphs are baked at one pixel height and scaled to the size
// asked for; the atlas has mipmaps so small text stays smooth.
//
// Baked: Basic Latin, Latin-1, Latin Extended-A, Greek, Cyrillic, general punctuation and the
// euro sign. Anything else is drawn as the replacement glyph.
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/render/Texture.h"

namespace eng {

struct Glyph {
    uint32_t codePoint = 0;
    // Box relative to the pen on the baseline, y up, in baked pixels; empty for blanks.
    Vector2 min{0.0f};
    Vector2 max{0.0f};
    // Atlas uvs, v growing downward: uvMin is the top-left texel.
    Vector2 uvMin{0.0f};
    Vector2 uvMax{0.0f};
    float advance = 0.0f;
};

class Font {
public:
    static constexpr float kBakeSize = 48.0f;

    // Reads and bakes a .ttf file. Null, with a one-line message on `errors`, when the file is
    // missing or not a font.
    static std::unique_ptr<Font> Load(const std::string& path, std::ostream& errors);
    // DejaVu Sans (or its bold face) from the system's font folder.
    static std::string SystemFontPath(bool bold);

    const std::string& path() const { return path_; }
    const Texture& atlas() const { return atlas_; }
    // Never null: unknown code points give the replacement glyph.
    const Glyph& Find(uint32_t codePoint) const;
    bool Has(uint32_t codePoint) const;
    // Extra advance between two glyphs, in baked pixels.
    float Kerning(uint32_t left, uint32_t right) const;
    // In baked pixels; descent is negative.
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }
    float lineGap() const { return lineGap_; }

    ~Font();

private:
    Font() = default;
    struct Info;
    std::string path_;
    std::vector<unsigned char> data_;
    std::unique_ptr<Info> info_;
    Texture atlas_;
    std::vector<Glyph> glyphs_;
    std::vector<int32_t> index_;  // code point -> glyph, for code points below index_.size()
    int32_t fallback_ = 0;
    float ascent_ = 0.0f;
    float descent_ = 0.0f;
    float lineGap_ = 0.0f;
};

}  // namespace eng
