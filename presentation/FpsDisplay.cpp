/*
 * LateUpdate counts frames and rewrites the text after at least 0.2 seconds of game time; OnGUI
 * draws whatever text was made last.
 */
#include "presentation/FpsDisplay.h"

#include <cstdio>

#include "platform/ui/Overlay.h"

namespace game {

void FpsDisplay::LateUpdate() {
    ++flameCnt;
    const float now = Time().time();
    dt = now - startTime;
    if (dt < interval) return;
    // Divides by the time really elapsed: 13 frames in 0.21 seconds give 61.
    fps = static_cast<int>(static_cast<float>(flameCnt) / dt);
    flameCnt = 0;
    startTime = now;
    std::snprintf(text_, sizeof text_, "FPS:%d", fps);
}

void FpsDisplay::OnGUI(eng::Overlay& gui) {
    const int h = gui.screenHeight(), tenth = h / 10;
    gui.Label({0.0f, static_cast<float>(h - tenth), static_cast<float>(gui.screenWidth()), static_cast<float>(tenth)}, text_,
              tenth, Color{1.0f}, eng::TextAnchor::UpperLeft);
}

}  // namespace game
