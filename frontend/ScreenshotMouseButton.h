#pragma once
// A stand-alone screenshot button for any scene: the right mouse button takes a picture at
// the screen's size with the interface, into the data folder's Screenshots folder, unless the
// player asked for pictures without the interface ("ScreenshotPicCanvas"): then it takes none.
// The interface is the canvas on this object.
#include "platform/core/Behaviours.h"

namespace game {

class ScreenshotMouseButton : public Behaviour {
public:
    void Update() override;

    void SaveScreenshot();
    Routine TakeScreenshot();
};

}  // namespace game
