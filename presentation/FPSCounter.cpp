#include "presentation/FPSCounter.h"

#include <cstdio>

#include "platform/ui/Text.h"
#include "save/SaveKeys.h"

namespace game {

void FPSCounter::Awake() {
    periodEnd_ = Time().realtimeSinceStartup() + kPeriod;
    label_ = GetComponent<eng::Text>();
}

void FPSCounter::Update() {
    const bool developer = Get(Prefs(), kDeveloper) != 0;
    gameObject().SetActive(developer);
    if (!developer) return;
    ++frames_;
    if (Time().realtimeSinceStartup() <= periodEnd_) return;
    rate_ = static_cast<int>(static_cast<float>(frames_) / kPeriod);
    frames_ = 0;
    periodEnd_ += kPeriod;
    char text[24];
    std::snprintf(text, sizeof text, "%d FPS", rate_);
    if (eng::Text* label = label_.Get()) label->SetText(text);
}

}  // namespace game
