#pragma once
// A stand-alone screenshot key for any scene: the "Jump" button takes a picture without the
// interface (hidden for two seconds), Escape one with it. Both are drawn at twice the screen's
// size into the data folder's Screenshots folder. The interface is the canvas on this object.
#include "platform/core/Behaviours.h"

namespace game {

class ScreenshotKeys : public Behaviour {
public:
    void Update() override;

    Routine TakeScreenshot();
    Routine TakeScreenshotNoCanvas();
};

}  // namespace game
