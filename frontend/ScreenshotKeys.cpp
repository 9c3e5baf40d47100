#include "frontend/ScreenshotKeys.h"

#include "frontend/ScreenshotCapture.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"

namespace game {

void ScreenshotKeys::Update() {
    if (Input().GetButtonDown("Jump")) StartCoroutine(TakeScreenshotNoCanvas());
    if (Input().GetKeyDown(KeyCode::Escape)) StartCoroutine(TakeScreenshot());
}

Routine ScreenshotKeys::TakeScreenshot() { return TakeShot(*this, GetComponent<eng::Canvas>(), {false, false, 2, 2.0}); }

Routine ScreenshotKeys::TakeScreenshotNoCanvas() {
    return TakeShot(*this, GetComponent<eng::Canvas>(), {true, false, 2, 2.0});
}

}  // namespace game
