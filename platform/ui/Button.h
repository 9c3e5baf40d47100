#pragma once
// A pressable widget. onPress runs when the first pointer goes down on it, onRelease when the
// last pointer holding it lets go (wherever that happens) or when it is switched off or made
// not interactable while held, so a hold always ends. onClick runs when a pointer is released
// over it after pressing it. None of them starts while it is not interactable.
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace eng {

class Button : public Selectable {
public:
    UiEvent<> onClick;
    UiEvent<> onPress;
    UiEvent<> onRelease;

    void OnPointerDown(const PointerEvent& e) override {
        if (BeginPress(e.pointerId)) onPress.Invoke();
    }
    void OnPointerUp(const PointerEvent& e) override {
        if (EndPress(e.pointerId)) onRelease.Invoke();
    }
    void OnPointerClick(const PointerEvent&) override {
        if (interactable()) onClick.Invoke();
    }

protected:
    void OnPressCancelled() override { onRelease.Invoke(); }
};

}  // namespace eng
