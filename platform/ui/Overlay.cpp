/*
 * Records the overlay's boxes and text as quads and answers button clicks from the frame's stored
 * releases. Begin must set the screen height before anything is drawn, because the flip from GUI
 * to screen coordinates uses it. It leaves the releases alone; those are emptied by ClearReleases
 * and filled by AddRelease.
 */
#include "platform/ui/Overlay.h"

#include "platform/ui/Font.h"
#include "platform/ui/UiSystem.h"

namespace eng {

void Overlay::Begin(int width, int height) {
    list_.Clear();
    width_ = width;
    height_ = height;
}

void Overlay::AddRelease(Vector2 press, Vector2 release) {
    // Releases beyond the array's 16 are dropped.
    if (releaseCount_ < static_cast<int>(std::size(releases_))) releases_[releaseCount_++] = {press, release};
}

Vector4 Overlay::ScreenClip(const Rect& r) const {
    // The clip starts at the lower edge: on a screen 720 high, a rectangle at y 10 and 30 high
    // starts at 720 - 40 = 680.
    return {r.x, static_cast<float>(height_) - (r.y + r.height), r.width, r.height};
}

void Overlay::Label(Rect rect, std::string_view text, int fontSize, Color color, TextAnchor alignment) {
    const Font* font = ui_.DefaultFont(false);
    if (!font || fontSize <= 0 || rect.width <= 0 || rect.height <= 0) return;
    TextStyle style;
    style.fontSize = static_cast<float>(fontSize);
    style.alignment = alignment;
    style.wrap = true;
    layout_.Build(font, text, style, rect.size());
    // The layout's space has its origin at the rectangle's lower-left corner on screen.
    const Vector2 origin = ToScreen({rect.x, rect.y + rect.height});
    const Vector4 clip = ScreenClip(rect);
    const uint32_t c = PackColor(color);
    for (const GlyphQuad& q : layout_.quads())
        list_.AddQuad(origin + q.min, origin + q.max, q.uvMin, q.uvMax, c, &font->atlas(), clip, true);
}

void Overlay::Box(Rect rect, Color color) {
    const Vector2 lo = ToScreen({rect.x, rect.y + rect.height});
    list_.AddQuad(lo, lo + rect.size(), {0, 0}, {1, 1}, PackColor(color), nullptr);
}

bool Overlay::Button(Rect rect, std::string_view text, int fontSize, Color fill, Color textColor) {
    // The box goes into the list before the label, so the text lies on top.
    Box(rect, fill);
    Label(rect, text, fontSize, textColor, TextAnchor::MiddleCenter);
    const Vector2 lo = ToScreen({rect.x, rect.y + rect.height});
    const Rect screenRect{lo.x, lo.y, rect.width, rect.height};
    // Both ends must lie inside, so a pointer dragged onto or off the button does not click it. A
    // release is not used up: overlapping buttons would both return true.
    for (int i = 0; i < releaseCount_; ++i)
        if (screenRect.Contains(releases_[i].press) && screenRect.Contains(releases_[i].release)) return true;
    return false;
}

}  // namespace eng
