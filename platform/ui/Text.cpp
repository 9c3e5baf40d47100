/*
 * Drawing asks for the layout, which is rebuilt only when one of its inputs differs from the last
 * build, and then turns its quads into rectangles in the draw list. The colour and the caret are
 * applied while drawing, so changing them costs no new layout.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/render/DrawList2D.h"
#include "platform/ui/Font.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace eng {

void Text::SetText(std::string_view s) {
    if (s == text_) return;
    text_.assign(s);
    dirty_ = true;
}

const Font* Text::ResolveFont() const {
    if (font) return font;
    UiSystem* ui = engine().FindService<UiSystem>();
    return ui ? ui->DefaultFont(bold) : nullptr;
}

const TextLayout& Text::layout() {
    RectTransform* rt = rectTransform();
    const Vector2 size = rt ? rt->rect().size() : Vector2{0.0f};
    const TextStyle style{static_cast<float>(fontSize), alignment, wrap, truncate, lineSpacing};
    const Font* f = ResolveFont();
    // The style fields and the font are public and change without a setter, so they are compared
    // with the last build's on each call; dirty_ covers only the string.
    if (dirty_ || size != lastSize_ || !(style == lastStyle_) || f != lastFont_) {
        layout_.Build(f, text_, style, size);
        dirty_ = false;
        lastSize_ = size;
        lastStyle_ = style;
        lastFont_ = f;
        ++layoutCount_;
    }
    return layout_;
}

void Text::Populate(DrawList2D& list, const Matrix4& m) {
    RectTransform* rt = rectTransform();
    const Color c = drawColor();
    if (!rt || c.a <= 0.0f) return;
    const TextLayout& l = layout();
    // layout() has just set lastFont_ to the resolved font, so this must come after it; null means
    // there is no atlas to draw from.
    if (!lastFont_) return;
    const Rect r = rt->rect();
    // The layout is in the rectangle's space from its lower-left corner.
    const Matrix4 toList = m * glm::translate(Matrix4(1.0f), Vector3(r.x, r.y, 0.0f));
    const uint32_t packed = PackColor(c);
    const Texture* atlas = &lastFont_->atlas();
    for (const GlyphQuad& q : l.quads())
        EmitRect(list, toList, {q.min.x, q.min.y, q.max.x - q.min.x, q.max.y - q.min.y}, q.uvMin, q.uvMax, packed,
                 atlas, true);
    if (showCaret && std::fmod(engine().time().unscaledTime(), 1.0f) < 0.5f) {
        const Vector4 k = l.caret();
        // The width is 8% of the font size but at least 1: size 25 gives 2, size 10 gives 1
        // instead of 0.8.
        const float w = std::max(1.0f, static_cast<float>(fontSize) * 0.08f);
        EmitRect(list, toList, {k.x, k.y, w, k.w}, Vector2{0.0f}, Vector2{1.0f}, packed, nullptr);
    }
}

}  // namespace eng
