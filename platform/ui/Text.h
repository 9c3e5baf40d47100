#pragma once
// A string drawn in the object's rectangle with a font, size, colour and alignment, wrapped
// at the rectangle's width unless `wrap` is off. The layout is kept and made again only when
// the string, the rectangle's size, the font or a layout setting changes, so a HUD whose
// texts stay the same costs no layout (and no allocation) per frame.
#include <string>
#include <string_view>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"

namespace eng {

class Font;

class Text : public Graphic {
public:
    // Null uses the UI's DejaVu Sans (bold when `bold`).
    const Font* font = nullptr;
    bool bold = false;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    // Lines below the rectangle are dropped instead of running past it.
    bool truncate = false;
    float lineSpacing = 1.0f;
    // Draws a blinking caret after the last character (an input field that has the focus).
    bool showCaret = false;

    const std::string& text() const { return text_; }
    // Malformed UTF-8 is kept in the string but never drawn.
    void SetText(std::string_view s);

    // The layout for the current rectangle, made now if anything changed.
    const TextLayout& layout();
    // Width of the widest line and height of all lines, at the current width.
    Vector2 preferredSize() { return layout().size(); }
    // How many times the text has been laid out (it should not grow in a steady frame).
    int layoutCount() const { return layoutCount_; }

    void Populate(DrawList2D& list, const Matrix4& toList) override;

private:
    const Font* ResolveFont() const;
    std::string text_;
    TextLayout layout_;
    bool dirty_ = true;
    TextStyle lastStyle_;
    Vector2 lastSize_{-1.0f};
    const Font* lastFont_ = nullptr;
    int layoutCount_ = 0;
};

}  // namespace eng
