#pragma once
// An on-screen stick. Its own object is the zone that takes the finger (give it a graphic,
// transparent if need be); `background` is the base ring and `handle` the knob, a child of
// the base anchored at its centre. The finger that goes down in the zone owns the stick
// until it lifts; other fingers are free for other controls.
//
// Direction: the finger's offset from the base's centre over the base's half size, each
// component in -1..1, the whole held inside the unit circle; below deadZone (0..1, of the
// base's radius) it reads 0. A Floating stick moves its base under the finger when it goes
// down and back when it lifts; a Fixed one stays put. The knob follows the direction,
// handleRange base radii out.
#include "platform/core/Object.h"
#include "platform/ui/PointerHandler.h"

namespace eng {

class RectTransform;

class Joystick : public PointerHandler {
public:
    enum class Type { Fixed, Floating };
    enum class Axis { Both, Horizontal, Vertical };

    Ref<RectTransform> background;
    Ref<RectTransform> handle;
    Type joystickType = Type::Fixed;
    Axis axisOptions = Axis::Both;
    float deadZone = 0.0f;
    float handleRange = 1.0f;

    Vector2 Direction() const { return input_; }
    float Horizontal() const { return input_.x; }
    float Vertical() const { return input_.y; }
    bool isHeld() const { return pointer_ != kNone; }

    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnDisable() override { Release(); }

private:
    static constexpr int kNone = -1000;
    void Follow(Vector2 screenPoint);
    void Release();
    Vector2 input_{0.0f};
    int pointer_ = kNone;
    Vector2 restPosition_{0.0f};
};

}  // namespace eng
