/*
 * Shared arithmetic of the layout groups, turning top-left, y-down positions into anchored ones.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/ui/RectTransform.h"

namespace eng {

void LayoutGroup::Place(RectTransform& child, float x, float y, Vector2 size) {
    child.anchorMin = child.anchorMax = {0.0f, 1.0f};
    child.sizeDelta = size;
    // The anchored position is the pivot's: a 100 by 40 child with a centred pivot at (10, 20)
    // gets (60, -40).
    child.SetAnchoredPosition({x + size.x * child.pivot.x, -y - size.y * (1.0f - child.pivot.y)});
}

Vector2 LayoutGroup::InnerSize(const RectTransform& self) const {
    const Rect r = self.rect();
    return {r.width - padding.left - padding.right, r.height - padding.top - padding.bottom};
}

Vector2 LayoutGroup::AlignOffset(Vector2 space, Vector2 block) const {
    // Alignments count row by row, three to a row: value 5 is column 2, row 1, so all the spare
    // width and half the spare height.
    const int column = static_cast<int>(childAlignment) % 3;
    const int row = static_cast<int>(childAlignment) / 3;
    const Vector2 spare = space - block;
    return {spare.x * 0.5f * column, spare.y * 0.5f * row};
}

}  // namespace eng
