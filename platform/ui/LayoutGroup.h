#pragma once
// The base of the layout groups, which place the active children of their object's
// rectangle (shop rows, button bars, grids):
// each child is pinned to the parent's top-left corner and given its position (and, where
// the group controls it, its size) every frame before the children are laid out. Inactive
// children take no place.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathTypes.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLayout.h"

namespace eng {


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
    // The rectangle's size inside the padding.
    Vector2 InnerSize(const RectTransform& self) const;
    // Offset of a block of `block` size inside `space` by the alignment.
    Vector2 AlignOffset(Vector2 space, Vector2 block) const;
    // Calls f(child, index) for each active child that has a RectTransform; returns how many.
    template <class F>
    static int ForActiveChildren(RectTransform& self, F&& f);
};

template <class F>
int LayoutGroup::ForActiveChildren(RectTransform& self, F&& f) {
    int n = 0;
    for (Transform* c : self.transform().children()) {
        if (!c->gameObject().activeSelf()) continue;
        if (RectTransform* rt = c->gameObject().GetComponent<RectTransform>()) f(*rt, n++);
    }
    return n;
}

}  // namespace eng
