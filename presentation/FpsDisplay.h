#pragma once
// The frame rate written large across the bottom tenth of the screen, measured over short
// periods of game time. A diagnostic: content puts it where only developer mode shows it.
#include "platform/core/Behaviours.h"

namespace game {

class FpsDisplay : public Behaviour {
public:
    void LateUpdate() override;
    void OnGUI(eng::Overlay& gui) override;

    int rate() const { return fps; }

private:
    float interval = 0.2f;
    float startTime = 0.0f;
    float dt = 0.0f;
    int flameCnt = 0;
    int fps = 0;
    char text_[24] = "FPS:0";
};

}  // namespace game
