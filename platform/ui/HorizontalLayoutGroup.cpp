/*
 * Lines up the active children in three passes over the same list: one counts them, one measures
 * the row, one places them. The widths and heights chosen while measuring are chosen again by the
 * same rule while placing, so the two passes must stay in step or the row drifts from its
 * alignment.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace eng {

void HorizontalLayoutGroup::Arrange(RectTransform& self) {
    const int n = ForActiveChildren(self, [](RectTransform&, int) {});
    if (n == 0) return;
    const Vector2 inner = InnerSize(self);
    // The gaps come off before the split: 320 wide with 3 children 10 apart gives (320 - 20) / 3 =
    // 100 each. The return on n == 0 keeps this from dividing by zero.
    const float sharedWidth = (inner.x - spacing * (n - 1)) / n;
    float total = 0.0f, tallest = 0.0f;
    ForActiveChildren(self, [&](RectTransform& c, int) {
        total += childControlWidth ? sharedWidth : c.rect().width;
        tallest = std::max(tallest, childControlHeight ? inner.y : c.rect().height);
    });
    total += spacing * (n - 1);
    const Vector2 offset = AlignOffset(inner, {total, tallest});
    float x = padding.left + offset.x;
    ForActiveChildren(self, [&](RectTransform& c, int) {
        const Vector2 size{childControlWidth ? sharedWidth : c.rect().width,
                           childControlHeight ? inner.y : c.rect().height};
        // Each child sits in the row by the same alignment.
        const float y = padding.top + AlignOffset(inner, {0.0f, size.y}).y;
        Place(c, x, y, size);
        x += size.x + spacing;
    });
}

}  // namespace eng
