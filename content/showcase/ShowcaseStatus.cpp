/*
 * Keeps the held slot and the shot count, changed by button callbacks, and turns them with the
 * stick directions into one line of text.
 */
#include "content/showcase/ShowcaseStatus.h"

#include <cstdio>
#include <string_view>

#include "platform/ui/Button.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Text.h"

namespace content {

using namespace eng;

// An index out of range changes nothing; slots whose button is unset or gone are passed over.
void ShowcaseStatus::Hold(int index) {
    if (index < 0 || index >= static_cast<int>(slots.size())) return;
    held_ = index;
    for (size_t i = 0; i < slots.size(); ++i)
        if (Button* b = slots[i].Get()) b->SetInteractable(static_cast<int>(i) != index);
}

void ShowcaseStatus::Update() {
    Text* text = line.Get();
    if (!text) return;
    // A missing stick reads as zero.
    const Vector2 m = move ? move->Direction() : Vector2{0.0f};
    const Vector2 a = aim ? aim->Direction() : Vector2{0.0f};
    char buffer[128];
    const int n = std::snprintf(buffer, sizeof buffer, "Move %+.2f %+.2f   Aim %+.2f %+.2f\nSlot %d held   FIRE x%d", m.x,
                                m.y, a.x, a.y, held_ + 1, shots_);
    // A formatting error gives an empty line.
    const std::string_view now(buffer, static_cast<size_t>(n > 0 ? n : 0));
    if (text->text() != now) text->SetText(now);
}

}  // namespace content
