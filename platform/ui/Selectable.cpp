/*
 * A press is held as one bit per pointer, so the widget stays pressed until the last pointer lets
 * go, and each change of state sets the graphic's tint again.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"

namespace eng {

void Selectable::SetInteractable(bool on) {
    if (on == interactable_) return;
    interactable_ = on;
    const bool wasPressed = isPressed();
    if (!on) pressedBy_ = 0;
    RefreshTint();
    if (wasPressed && !isPressed()) OnPressCancelled();
}

void Selectable::OnDisable() {
    const bool wasPressed = isPressed();
    pressedBy_ = 0;
    RefreshTint();
    if (wasPressed) OnPressCancelled();
}

bool Selectable::BeginPress(int pointerId) {
    if (!interactable_) return false;
    const bool was = isPressed();
    pressedBy_ |= Bit(pointerId);
    RefreshTint();
    // Only the first pointer down reports a change: pointers -1 and 0 make the mask 1, then 3, and
    // the second call returns false.
    return !was;
}

bool Selectable::EndPress(int pointerId) {
    if (!PressedBy(pointerId)) return false;
    pressedBy_ &= ~Bit(pointerId);
    RefreshTint();
    return !isPressed();
}

void Selectable::RefreshTint() {
    Graphic* g = targetGraphic.Get();
    if (!g) g = GetComponent<Graphic>();
    if (!g) return;
    g->tint = !interactable_ ? colors.disabledColor : (isPressed() ? colors.pressedColor : colors.normalColor);
}

}  // namespace eng
