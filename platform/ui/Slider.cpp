/*
 * Pointer input, normalized values and range changes all end in Set, which cleans the value,
 * stores it, moves the anchors and only then calls the listeners, so a listener sees the slider
 * already up to date.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/ui/RectTransform.h"

namespace eng {

float Slider::Clean(float v) const {
    // NaN is unequal even to itself, so once stored it would make every later comparison in Set
    // report a change.
    if (std::isnan(v)) v = min_;
    v = Clamp(v, min_, max_);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    const float clean = Clean(v);
    const bool changed = clean != value_;
    value_ = clean;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::SetRange(float lo, float hi) {
    if (lo > hi) std::swap(lo, hi);
    min_ = lo;
    max_ = hi;
    Set(value_, true);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }
void Slider::SetNormalizedValue(float t) { SetValue(min_ + (max_ - min_) * Clamp01(t)); }

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    if (RectTransform* f = fillRect.Get()) {
        f->anchorMin = {0.0f, f->anchorMin.y};
        f->anchorMax = {t, f->anchorMax.y};
    }
    if (RectTransform* h = handleRect.Get()) {
        h->anchorMin = {t, h->anchorMin.y};
        h->anchorMax = {t, h->anchorMax.y};
    }
}

void Slider::FollowPointer(const PointerEvent& e) {
    RectTransform* rt = GetComponent<RectTransform>();
    Vector2 local;
    if (!rt || !rt->ScreenToLocal(e.position, local)) return;
    const Rect r = rt->rect();
    // With r.x = -50 and a width of 200, local.x = 0 gives 0.25; in a range of 0 to 10 that is
    // 2.5, or 3 with wholeNumbers.
    if (r.width > 0.0f) SetNormalizedValue((local.x - r.x) / r.width);
}

void Slider::OnPointerDown(const PointerEvent& e) {
    // BeginPress also returns false when another pointer already holds the slider, so PressedBy
    // separates that case from a refused press.
    if (!BeginPress(e.pointerId) && !PressedBy(e.pointerId)) return;
    FollowPointer(e);
}

void Slider::OnDrag(const PointerEvent& e) {
    if (PressedBy(e.pointerId)) FollowPointer(e);
}

}  // namespace eng
