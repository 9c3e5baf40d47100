#pragma once
// The rectangle of a UI object, added beside its Transform. The rectangle is laid out in the
// parent's rectangle (the parent object's RectTransform): the anchors pick a sub-rectangle of
// the parent (0..1 on each axis; equal anchors pin a point), sizeDelta is added to that
// sub-rectangle's size, the pivot (0..1 inside the own rectangle) is the point that sits
// anchoredPosition away from the anchor point.
//
// The Transform stays the truth for where the object is: the rectangle writes its local
// position, and when gameplay moves the Transform (say, a marker set to a screen point with
// SetPosition) anchoredPosition follows from where it now is. On a screen-space canvas world
// units are screen pixels, origin bottom left. An object without a parent rectangle (a
// canvas) is not placed by its anchors: its rectangle is sizeDelta around its pivot.
//
// Every read lays the chain up to the canvas out afresh, so values are current whenever they
// are read; the UI does it for every widget once a frame.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/MathTypes.h"
#include "platform/ui/Rect.h"

namespace eng {

class Canvas;

class RectTransform final : public Component {
public:
    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 pivot{0.5f};
    Vector2 sizeDelta{100.0f};

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);
    // Anchors and size in one call: a fixed-size box pinned to one point of the parent.
    void SetAnchor(Vector2 anchor, Vector2 size, Vector2 position = {0, 0});
    // Stretches over the parent's rectangle; offsetMin is where the lower-left corner sits
    // from the parent's lower-left corner, offsetMax where the upper-right corner sits from
    // the parent's upper-right one. Stretch({10, 10}, {-10, -10}) insets by 10 all round.
    void Stretch(Vector2 offsetMin = {0, 0}, Vector2 offsetMax = {0, 0});

    // In the object's own space (the pivot is at 0, 0).
    Rect rect() const;
    // The four corners in world space: lower left, upper left, upper right, lower right.
    void GetWorldCorners(Vector3 out[4]) const;
    // The rectangle's parent rectangle, or null for a canvas / a free object.
    RectTransform* parentRect() const;

    // Where the screen point (pixels, origin bottom left) falls on this rectangle's plane, in
    // its own space, looking straight into the screen. False when the plane is seen edge-on.
    bool ScreenToLocal(Vector2 screenPoint, Vector2& local) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

private:
    friend class Canvas;
    void Sync() const;

    // Lookups kept between frames (the parent's rectangle, the canvas on this object).
    mutable Transform* parentTransform_ = nullptr;
    mutable Ref<RectTransform> parentRect_;
    mutable bool parentLooked_ = false;
    mutable Ref<Canvas> canvas_;
    mutable bool canvasLooked_ = false;

    mutable Vector2 anchored_{0.0f};
    mutable Vector2 written_{0.0f};
    mutable Vector2 reference_{0.0f};
    mutable bool placed_ = false;
    mutable Rect rect_;
};

}  // namespace eng
