#pragma once
// Lays a UTF-8 string out in a rectangle: lines broken at '\n' and, when wrapping, at spaces
// (a word wider than the rectangle breaks between letters), each line aligned, the block
// aligned vertically. The result is one quad per visible glyph in the rectangle's space
// (origin at its lower-left corner, y up). The buffers are kept, so laying out the same
// amount of text again allocates nothing; and they start with room for a short label, so the
// first layout of a counter or a caption shown in the middle of a match allocates nothing
// either.
#include <string_view>
#include <vector>

#include "platform/core/MathTypes.h"

namespace eng {

class Font;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct TextStyle {
    float fontSize = 14.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Break lines that are wider than the rectangle (otherwise they run past its sides).
    bool wrap = true;
    // Drop the lines that do not fit the rectangle's height (otherwise they run past it).
    bool truncate = false;
    float lineSpacing = 1.0f;
    bool operator==(const TextStyle&) const = default;
};

struct GlyphQuad {
    Vector2 min, max;
    Vector2 uvMin, uvMax;
};

class TextLayout {
public:
    TextLayout();

    // Replaces `quads()` with the layout of `text`. A null font lays out nothing.
    void Build(const Font* font, std::string_view text, const TextStyle& style, Vector2 rectSize);

    const std::vector<GlyphQuad>& quads() const { return quads_; }
    // Width of the widest line and height of all lines.
    Vector2 size() const { return size_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    // Where a caret after the last character stands, as (x, bottom, width 0, height) in the
    // rectangle's space.
    Vector4 caret() const { return caret_; }

private:
    struct Line {
        size_t first, end;  // quads
        float width;        // without trailing blanks
        float penEnd;       // with them
    };
    std::vector<GlyphQuad> quads_;
    std::vector<Line> lines_;
    Vector2 size_{0.0f};
    Vector4 caret_{0.0f};
};

}  // namespace eng
