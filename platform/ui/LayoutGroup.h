#pragma once
// Places the active children of its object's rectangle (shop rows, button bars, grids):
// each child is pinned to the parent's top-left corner and given its position (and, where
// the group controls it, its size) every frame before the children are laid out. Inactive
// children take no place.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/ui/TextLayout.h"

namespace eng {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    // Where the block of children sits in the space left over.
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children of `self` (the UI calls it once a frame).
    virtual void Arrange(RectTransform& self) = 0;

protected:
    // Puts a child's box with its top-left corner at (x, -y) from the parent's top-left.
    static void Place(RectTransform& child, float x, float y, Vector2 size);
    // Offset of a block of `block` size inside `space` by the alignment.
    Vector2 AlignOffset(Vector2 space, Vector2 block) const;
};

class HorizontalLayoutGroup final : public LayoutGroup {
public:
    float spacing = 0.0f;
    // The group sets the children's widths (sharing the row equally) or heights (the row's).
    bool childControlWidth = false;
    bool childControlHeight = false;
    void Arrange(RectTransform& self) override;
};

class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vector2 cellSize{100.0f};
    Vector2 spacing{0.0f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    void Arrange(RectTransform& self) override;
};

}  // namespace eng
