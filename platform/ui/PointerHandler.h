#pragma once
// A behaviour that answers the pointer: the mouse's left button, or any finger. A pointer
// that goes down on a graphic reaches the nearest PointerHandler on that graphic's object or
// its parents, which then captures it: that handler alone gets its drags and its release,
// wherever they happen, while other pointers press other handlers at the same time (two
// sticks and a button under three fingers). A click is a release over the handler that
// took the press.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace eng {

struct PointerEvent {
    // -1 for the mouse, otherwise the finger's id.
    int pointerId = -1;
    // Screen pixels, origin bottom left.
    Vector2 position{0.0f};
    Vector2 pressPosition{0.0f};
    Vector2 delta{0.0f};
};

class PointerHandler : public Behaviour {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}

    // A handler that takes the focus (a text field) keeps it until a pointer goes down on
    // something else, or it gives it up.
    virtual bool TakesFocus() const { return false; }
    virtual void OnFocusLost() {}
};

}  // namespace eng
