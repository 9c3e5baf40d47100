#pragma once
// The common part of buttons, sliders and fields: whether it can be used, and the colours
// its target graphic (by default the graphic on its own object) takes for each state.
// A widget that is not interactable still stops the pointer but does nothing with it; one
// that stops being interactable, or is switched off, while held lets go of its press.
#include <cstdint>

#include "platform/core/Object.h"
#include "platform/ui/PointerHandler.h"

namespace eng {

class Graphic;

struct ColorBlock {
    Color normalColor{1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public PointerHandler {
public:
    ColorBlock colors;
    // Null: the graphic on this object.
    Ref<Graphic> targetGraphic;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Some pointer holds it down (pressed while interactable and not released yet).
    bool isPressed() const { return pressedBy_ != 0; }

    void OnEnable() override { RefreshTint(); }
    void OnDisable() override;

protected:
    // Pointer bookkeeping for subclasses; both return whether the pressed state changed.
    bool BeginPress(int pointerId);
    bool EndPress(int pointerId);
    bool PressedBy(int pointerId) const { return (pressedBy_ & Bit(pointerId)) != 0; }
    void RefreshTint();
    // The press ended without a release: the widget was switched off or made not
    // interactable while held.
    virtual void OnPressCancelled() {}

private:
    static uint32_t Bit(int pointerId) { return 1u << ((pointerId + 1) & 31); }
    bool interactable_ = true;
    uint32_t pressedBy_ = 0;
};

}  // namespace eng
