#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace eng {

namespace {

template <class F>
int ForActiveChildren(RectTransform& self, F&& f) {
    int n = 0;
    for (Transform* c : self.transform().children()) {
        if (!c->gameObject().activeSelf()) continue;
        if (RectTransform* rt = c->gameObject().GetComponent<RectTransform>()) f(*rt, n++);
    }
    return n;
}

}  // namespace

void LayoutGroup::Place(RectTransform& child, float x, float y, Vector2 size) {
    child.anchorMin = child.anchorMax = {0.0f, 1.0f};
    child.sizeDelta = size;
    child.SetAnchoredPosition({x + size.x * child.pivot.x, -y - size.y * (1.0f - child.pivot.y)});
}

Vector2 LayoutGroup::AlignOffset(Vector2 space, Vector2 block) const {
    const int column = static_cast<int>(childAlignment) % 3;
    const int row = static_cast<int>(childAlignment) / 3;
    const Vector2 spare = space - block;
    return {spare.x * 0.5f * column, spare.y * 0.5f * row};
}

void HorizontalLayoutGroup::Arrange(RectTransform& self) {
    const Rect r = self.rect();
    const Vector2 inner{r.width - padding.left - padding.right, r.height - padding.top - padding.bottom};
    const int n = ForActiveChildren(self, [](RectTransform&, int) {});
    if (n == 0) return;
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

void GridLayoutGroup::Arrange(RectTransform& self) {
    const Rect r = self.rect();
    const Vector2 inner{r.width - padding.left - padding.right, r.height - padding.top - padding.bottom};
    const int n = ForActiveChildren(self, [](RectTransform&, int) {});
    if (n == 0) return;
    int columns = 1;
    const int count = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        columns = count;
    } else if (constraint == Constraint::FixedRowCount) {
        columns = (n + count - 1) / count;
    } else if (cellSize.x + spacing.x > 0.0f) {
        columns = std::max(1, static_cast<int>(std::floor((inner.x + spacing.x) / (cellSize.x + spacing.x))));
    }
    columns = std::min(columns, n);
    const int rows = (n + columns - 1) / columns;
    const Vector2 block{columns * cellSize.x + (columns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
    const Vector2 offset = AlignOffset(inner, block);
    ForActiveChildren(self, [&](RectTransform& c, int i) {
        const int col = i % columns, row = i / columns;
        Place(c, padding.left + offset.x + col * (cellSize.x + spacing.x),
              padding.top + offset.y + row * (cellSize.y + spacing.y), cellSize);
    });
}

}  // namespace eng
