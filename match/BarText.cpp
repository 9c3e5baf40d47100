/*
 * Feeds one value to a bar and its label.
 */
#include "match/BarText.h"

#include <cstdio>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace game {

void ShowBarValue(eng::Slider* bar, float value, std::string& scratch) {
    if (!bar) return;
    bar->SetValue(value);
    if (eng::Text* label = bar->gameObject().GetComponentInChildren<eng::Text>()) {
        // The longest int takes 11 characters, so with "/100" and the terminator 16 bytes suffice.
        char buffer[24];
        // 62.5 reads "62/100", 63.5 "64/100".
        std::snprintf(buffer, sizeof buffer, "%d/100", eng::RoundToEven(value));
        scratch.assign(buffer);
        label->SetText(scratch);
    }
}

}  // namespace game
