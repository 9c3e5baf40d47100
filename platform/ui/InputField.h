#pragma once
// One line of text typed by the player (UTF-8). A click gives it the focus and turns text
// entry on; while focused, typed characters are added at the end, Backspace removes the
// last character, Return (or a press elsewhere) ends the edit. characterLimit counts
// characters, not bytes (0: no limit); text beyond it is cut, whether typed or set.
// Malformed UTF-8 and control characters never enter the text. onValueChanged runs on every
// change, onEndEdit when the focus goes.
#include <string>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace eng {

class Graphic;
class Text;

class InputField : public Selectable {
public:
    // Shows the text; the placeholder shows instead while the text is empty.
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string_view s);
    void SetTextWithoutNotify(std::string_view s);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    // Applies what was typed this frame (the UI calls it for the focused field).
    void ProcessTyped(std::string_view typed);

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& e) override { BeginPress(e.pointerId); }
    void OnPointerUp(const PointerEvent& e) override { EndPress(e.pointerId); }
    void OnPointerClick(const PointerEvent&) override;
    bool TakesFocus() const override { return true; }
    void OnFocusLost() override { DeactivateInputField(); }

private:
    void Assign(std::string_view s, bool notify);
    void Show();
    std::string text_;
    std::string scratch_;
    bool focused_ = false;
};

}  // namespace eng
