/*
 * Turns one captured pointer into a direction and a knob position. OnPointerDown claims the stick,
 * Follow recomputes everything from the pointer's current position, and Release puts it all back,
 * on lifting or disabling.
 */
#include "platform/ui/Joystick.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace eng {

void Joystick::OnPointerDown(const PointerEvent& e) {
    if (pointer_ != kNone) return;
    RectTransform* base = background.Get();
    if (!base) return;
    pointer_ = e.pointerId;
    if (joystickType == Type::Floating) {
        // Saved before the base moves, for Release to restore.
        restPosition_ = base->anchoredPosition();
        // Screen points are world points on an overlay canvas; the base's centre goes there.
        Transform& t = base->transform();
        const Vector3 p = t.position();
        // The way from the pivot to the centre, in world units. An unscaled 200 by 200 base with
        // its pivot at the lower left has (100, 100); a finger at (300, 250) then puts the pivot
        // at (200, 150).
        const Vector3 centreOffset = t.TransformPoint({base->rect().center(), 0.0f}) - p;
        t.SetPosition({e.position.x - centreOffset.x, e.position.y - centreOffset.y, p.z});
    }
    Follow(e.position);
}

void Joystick::OnDrag(const PointerEvent& e) {
    if (e.pointerId == pointer_) Follow(e.position);
}

void Joystick::OnPointerUp(const PointerEvent& e) {
    if (e.pointerId == pointer_) Release();
}

void Joystick::Follow(Vector2 screenPoint) {
    RectTransform* base = background.Get();
    Vector2 local;
    if (!base || !base->ScreenToLocal(screenPoint, local)) return;
    const Rect r = base->rect();
    const Vector2 radius = r.size() * 0.5f;
    if (radius.x <= 0.0f || radius.y <= 0.0f) return;
    Vector2 v = (local - r.center()) / radius;
    // The unused axis goes before the length is taken, so on a horizontal stick (1, 1) reads (1,
    // 0) and not 0.71.
    if (axisOptions == Axis::Horizontal) v.y = 0.0f;
    if (axisOptions == Axis::Vertical) v.x = 0.0f;
    const float m = std::sqrt(v.x * v.x + v.y * v.y);
    if (m > 1.0f) v /= m;
    // The dead zone cuts without rescaling: at 0.2, a push of 0.19 reads 0 and one of 0.21 reads
    // 0.21.
    if (m < deadZone || m == 0.0f) v = Vector2{0.0f};
    input_ = v;
    if (RectTransform* knob = handle.Get()) knob->SetAnchoredPosition(v * radius * handleRange);
}

void Joystick::Release() {
    // Without this, disabling a stick nobody holds would move a floating base to a stale or never
    // saved restPosition_.
    if (pointer_ == kNone) return;
    pointer_ = kNone;
    input_ = Vector2{0.0f};
    if (RectTransform* knob = handle.Get()) knob->SetAnchoredPosition({0.0f, 0.0f});
    if (joystickType == Type::Floating)
        if (RectTransform* base = background.Get()) base->SetAnchoredPosition(restPosition_);
}

}  // namespace eng
