/*
 * Build works in two passes. The first moves a pen through the text, places quads as if
 * left-aligned on a baseline at 0, and records each line as a range of quads. Only then are the
 * line count and widths known, so the second pass drops lines that do not fit and shifts each
 * line's quads to their aligned place. Measures from the font are scaled from its bake size to the
 * style's size.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Utf8.h"
#include "platform/ui/Font.h"

namespace eng {

namespace {

constexpr size_t kNone = static_cast<size_t>(-1);
// A short label's worth: a timer, a counter, a caption, a name.
constexpr size_t kReservedGlyphs = 32;
constexpr size_t kReservedLines = 4;

}  // namespace

TextLayout::TextLayout() {
    quads_.reserve(kReservedGlyphs);
    lines_.reserve(kReservedLines);
}

void TextLayout::Build(const Font* font, std::string_view text, const TextStyle& style, Vector2 rectSize) {
    quads_.clear();
    lines_.clear();
    // At most one quad a byte: a longer text grows the buffer once, not glyph by glyph.
    quads_.reserve(text.size());
    size_ = Vector2{0.0f};
    caret_ = Vector4{0.0f};
    if (!font) return;
    const float s = style.fontSize / Font::kBakeSize;
    const float rectW = rectSize.x;

    size_t lineStart = 0;
    float penX = 0.0f;
    float lineWidth = 0.0f;
    uint32_t prev = 0;
    size_t breakQuad = kNone;
    float breakPen = 0.0f;
    float breakWidth = 0.0f;
    const auto endLine = [&](size_t end, float width, float pen) {
        lines_.push_back({lineStart, end, width, pen});
        lineStart = end;
    };

    for (size_t i = 0; i < text.size();) {
        const uint32_t cp = utf8::Next(text, i);
        if (cp == utf8::kInvalid || cp == '\r') continue;
        if (cp == '\n') {
            endLine(quads_.size(), lineWidth, penX);
            penX = lineWidth = 0.0f;
            prev = 0;
            breakQuad = kNone;
            continue;
        }
        if (cp < 0x20) continue;
        const Glyph& g = font->Find(cp);
        float x = penX + (prev ? font->Kerning(prev, cp) * s : 0.0f);
        float endX = x + g.advance * s;
        const bool blank = g.max.x <= g.min.x;
        // lineWidth is above 0 only when a glyph already stands on the line, so a glyph wider than
        // the rectangle is still placed instead of leaving an empty line before it. Blanks never
        // cause a wrap.
        if (style.wrap && rectW > 0.0f && !blank && endX > rectW + 0.01f && lineWidth > 0.0f) {
            if (breakQuad != kNone) {
                // The word in progress moves down whole.
                endLine(breakQuad, breakWidth, breakWidth);
                // Take a rectangle 45 wide, text up to 25, a space up to 30 and letters 10 wide.
                // The second letter would end at 50, so the line closes with width 25, the first
                // letter moves from 30 to 0 and the second starts at 10.
                for (size_t q = breakQuad; q < quads_.size(); ++q) {
                    quads_[q].min.x -= breakPen;
                    quads_[q].max.x -= breakPen;
                }
                x -= breakPen;
                lineWidth -= breakPen;
            } else {
                endLine(quads_.size(), lineWidth, penX);
                x = 0.0f;
                lineWidth = 0.0f;
            }
            endX = x + g.advance * s;
            breakQuad = kNone;
        }
        if (!blank) {
            quads_.push_back({{x + g.min.x * s, g.min.y * s}, {x + g.max.x * s, g.max.y * s}, g.uvMin, g.uvMax});
            lineWidth = endX;
        }
        penX = endX;
        if (blank) {
            breakQuad = quads_.size();
            breakPen = penX;
            breakWidth = lineWidth;
        }
        prev = cp;
    }
    // This also runs for empty text and after a final '\n', so the caret has a line to stand on.
    endLine(quads_.size(), lineWidth, penX);

    const float ascent = font->ascent() * s;
    const float descent = font->descent() * s;
    const float lineHeight = (font->ascent() - font->descent() + font->lineGap()) * s * style.lineSpacing;
    if (style.truncate && lineHeight > 0.0f) {
        // A height of 50 with lines of 20 gives 2, so a third line is dropped. The quads are cut
        // before the lines because lines_[fit] tells where to cut.
        const size_t fit = static_cast<size_t>(std::floor((rectSize.y + 0.01f) / lineHeight));
        if (lines_.size() > fit) {
            quads_.resize(fit > 0 ? lines_[fit].first : 0);
            lines_.resize(fit);
        }
    }
    const float total = static_cast<float>(lines_.size()) * lineHeight;
    const int column = static_cast<int>(style.alignment) % 3;
    const int row = static_cast<int>(style.alignment) / 3;
    // With y up, 40 of text in a height of 100 has its top at 100, 70 or 40 for upper, middle and
    // lower.
    const float top = row == 0 ? rectSize.y : (row == 1 ? (rectSize.y + total) * 0.5f : total);

    for (size_t l = 0; l < lines_.size(); ++l) {
        const Line& line = lines_[l];
        const float dx = column == 0 ? 0.0f : (column == 1 ? (rectW - line.width) * 0.5f : rectW - line.width);
        const float baseline = top - static_cast<float>(l) * lineHeight - ascent;
        for (size_t q = line.first; q < line.end; ++q) {
            quads_[q].min += Vector2{dx, baseline};
            quads_[q].max += Vector2{dx, baseline};
        }
        size_.x = std::max(size_.x, line.width);
        if (l + 1 == lines_.size()) caret_ = {dx + line.penEnd, baseline + descent, 0.0f, ascent - descent};
    }
    size_.y = total;
}

}  // namespace eng
