#pragma once
// The developer's frame-rate readouts, for a scene's canvas: a small "30 FPS" label at the top
// centre and the large "FPS:30" across the bottom tenth of the screen. Both sit on one object
// that developer mode switches, so with developer mode off neither shows (nor costs anything)
// until the next scene.
#include "platform/core/GameObject.h"

namespace content {

eng::GameObject& AddFrameRateReadouts(eng::GameObject& canvasRoot);

}  // namespace content
