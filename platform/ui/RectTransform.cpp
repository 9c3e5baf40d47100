/*
 * Computes a UI rectangle from its parent's and keeps the Transform in agreement with it. Sync
 * does the work: it asks the parent for its rectangle, which syncs the parent first, so a read
 * runs up the chain to the root and lays out on the way back. The readers and setters here go
 * through Sync, and the cached members are mutable so that const reads can update them.
 */
#include "platform/ui/RectTransform.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/core/Transform.h"

namespace eng {

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform().parent();
    RectTransform* cached = parentRect_.Get();
    // A parent rectangle that was destroyed is looked for again.
    const bool lost = !cached && !(parentRect_ == Ref<RectTransform>{});
    // A null result is remembered as well, so a root does not search again on every read. A new
    // parent Transform or a destroyed rectangle starts a new lookup.
    if (parentLooked_ && p == parentTransform_ && !lost) return cached;
    parentTransform_ = p;
    parentRect_ = p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
    parentLooked_ = true;
    return parentRect_.Get();
}

void RectTransform::Sync() const {
    RectTransform* parent = parentRect();
    if (!parent) {
        // A screen canvas follows the screen even before the UI's first frame.
        if (!canvasLooked_) {
            canvas_ = GetComponent<Canvas>();
            canvasLooked_ = true;
        }
        // Comes before rect_ is computed, so a size set by the canvas counts in this same read.
        if (Canvas* canvas = canvas_.Get()) canvas->Place(engine().screen());
        rect_ = {-pivot.x * sizeDelta.x, -pivot.y * sizeDelta.y, sizeDelta.x, sizeDelta.y};
        return;
    }
    const Rect pr = parent->rect();
    const Vector2 aMin = pr.min() + pr.size() * anchorMin;
    const Vector2 aMax = pr.min() + pr.size() * anchorMax;
    // A parent 400 wide with anchors 0 and 1 and a sizeDelta of -20 gives a width of 380; with
    // equal anchors the size is sizeDelta alone.
    const Vector2 size = (aMax - aMin) + sizeDelta;
    const Vector2 reference = aMin + (aMax - aMin) * pivot;
    Transform& t = transform();
    const Vector3 local = t.localPosition();
    // Someone moved the Transform since we placed it: keep where it was put.
    if (placed_ && Vector2(local) != written_) anchored_ = Vector2(local) - reference_;
    const Vector2 want = reference + anchored_;
    if (!placed_ || Vector2(local) != want) t.SetLocalPosition({want.x, want.y, local.z});
    written_ = want;
    reference_ = reference;
    placed_ = true;
    rect_ = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const {
    Sync();
    return rect_;
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return anchored_;
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    // The first Sync absorbs any outside move of the Transform. Without it, the second would find
    // that move and overwrite p with it.
    Sync();
    anchored_ = p;
    Sync();
}

void RectTransform::SetAnchor(Vector2 anchor, Vector2 size, Vector2 position) {
    anchorMin = anchorMax = anchor;
    sizeDelta = size;
    SetAnchoredPosition(position);
}

void RectTransform::Stretch(Vector2 offsetMin, Vector2 offsetMax) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = offsetMax - offsetMin;
    // The pivot's share of the size change is added so that the corners land on the offsets: a
    // left inset of 10 alone gives sizeDelta -10 and, with a centred pivot, position 5.
    SetAnchoredPosition(offsetMin + sizeDelta * pivot);
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    // Read first, as it also places the Transform used below.
    const Rect r = rect();
    const Transform& t = transform();
    out[0] = t.TransformPoint({r.x, r.y, 0});
    out[1] = t.TransformPoint({r.x, r.y + r.height, 0});
    out[2] = t.TransformPoint({r.x + r.width, r.y + r.height, 0});
    out[3] = t.TransformPoint({r.x + r.width, r.y, 0});
}

bool RectTransform::ScreenToLocal(Vector2 screenPoint, Vector2& local) const {
    (void)rect();
    const Matrix4 inv = transform().worldToLocalMatrix();
    const Vector4 o = inv * Vector4(screenPoint.x, screenPoint.y, 0.0f, 1.0f);
    // The view direction has w = 0, so translation does not touch it. The point sought is where
    // the ray o + d * t reaches z = 0 in local space.
    const Vector4 d = inv * Vector4(0.0f, 0.0f, 1.0f, 0.0f);
    if (std::abs(d.z) < 1e-6f) return false;
    const float t = -o.z / d.z;
    local = {o.x + d.x * t, o.y + d.y * t};
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    Vector2 local;
    return ScreenToLocal(screenPoint, local) && rect().Contains(local);
}

}  // namespace eng
