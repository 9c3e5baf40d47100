#pragma once
// A value between minValue and maxValue shown by a fill rectangle that spans the fraction
// of its parent (and a handle that stands at the end of the fill). The slider sets the
// fill's horizontal anchors; put any inset on the fill's parent (a fill area), not on the
// fill, whose sizeDelta.x should stay 0. Dragging along the
// slider's own rectangle sets the value from the pointer's x. The value is clamped to the
// range (and rounded when wholeNumbers); onValueChanged runs only when it really changes.
#include "platform/core/Object.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace eng {

class RectTransform;

class Slider : public Selectable {
public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // A range given backwards is swapped; the value is clamped into the new range.
    void SetRange(float minValue, float maxValue);
    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // 0..1 across the range (0 when the range is empty).
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    void OnEnable() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override { EndPress(e.pointerId); }

private:
    float Clean(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void FollowPointer(const PointerEvent& e);
    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
};

}  // namespace eng
