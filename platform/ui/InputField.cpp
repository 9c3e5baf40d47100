/*
 * Keeps the text, the focus and the widgets that display them in step. Text enters through Assign
 * when code sets it and through ProcessTyped when the player types; both clean and limit it, then
 * call Show before telling the listeners. Focus starts in ActivateInputField and ends in
 * DeactivateInputField, whichever of Return, a lost focus or disabling causes it.
 */
#include "platform/ui/InputField.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/Utf8.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace eng {

void InputField::SetText(std::string_view s) { Assign(s, true); }
void InputField::SetTextWithoutNotify(std::string_view s) { Assign(s, false); }

void InputField::Assign(std::string_view s, bool notify) {
    // The new text is built aside, so it can be compared with the old one, and `s` may even be a
    // view of text_. The swap keeps both buffers for reuse.
    scratch_.clear();
    utf8::AppendClean(scratch_, s);
    // The limit in characters becomes a length in bytes, so no character is split: a limit of 3
    // cuts "añbc" to the 4 bytes of "añb".
    if (characterLimit > 0) scratch_.resize(utf8::PrefixBytes(scratch_, static_cast<size_t>(characterLimit)));
    if (scratch_ == text_) return;
    text_.swap(scratch_);
    Show();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::ProcessTyped(std::string_view typed) {
    if (!focused_ || typed.empty()) return;
    bool changed = false;
    size_t count = utf8::Count(text_);
    for (size_t i = 0; i < typed.size();) {
        const uint32_t cp = utf8::Next(typed, i);
        if (cp == '\b') {
            if (!text_.empty()) {
                text_.resize(utf8::LastStart(text_));
                --count;
                changed = true;
            }
        } else if (cp == '\n') {
            // Listeners hear of the last change before onEndEdit. Whatever was typed after the
            // Return is dropped.
            if (changed) {
                Show();
                onValueChanged.Invoke(text_);
            }
            DeactivateInputField();
            return;
        } else if (cp != utf8::kInvalid && cp >= 0x20 && cp != 0x7F && !(cp >= 0x80 && cp <= 0x9F)) {
            // Skips the character but reads on, as a later Backspace can make room: with limit 3
            // and text "abc", typing d, Backspace, e gives "abe".
            if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) continue;
            utf8::Append(text_, cp);
            ++count;
            changed = true;
        }
    }
    if (!changed) return;
    Show();
    onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
    if (focused_ || !interactable() || !isActiveAndEnabled()) return;
    focused_ = true;
    if (auto* input = engine().FindService<::eng::Input>()) input->SetTextInputActive(true);
    if (auto* ui = engine().FindService<UiSystem>()) ui->SetFocus(this);
    Show();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the calls below, so a call that comes back through OnFocusLost returns at the
    // check above and onEndEdit runs once per edit.
    focused_ = false;
    if (auto* input = engine().FindService<::eng::Input>()) input->SetTextInputActive(false);
    if (auto* ui = engine().FindService<UiSystem>()) ui->ClearFocus(this);
    Show();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(const PointerEvent&) { ActivateInputField(); }

void InputField::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void InputField::OnDisable() {
    // Ends a running edit, so a disabled field does not leave text entry on; onEndEdit still runs.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Show() {
    if (Text* t = textComponent.Get()) {
        t->SetText(text_);
        t->showCaret = focused_;
    }
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

}  // namespace eng
