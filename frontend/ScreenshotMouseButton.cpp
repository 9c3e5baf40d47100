#include "frontend/ScreenshotMouseButton.h"

#include "frontend/ScreenshotCapture.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "save/SaveKeys.h"

namespace game {

void ScreenshotMouseButton::Update() {
    if (Input().GetMouseButtonDown(1)) SaveScreenshot();
}

void ScreenshotMouseButton::SaveScreenshot() {
    if (Get(Prefs(), kScreenshotWithoutInterface) == 0) StartCoroutine(TakeScreenshot());
}

Routine ScreenshotMouseButton::TakeScreenshot() { return TakeShot(*this, GetComponent<eng::Canvas>(), {false, false, 0, 0.1}); }

}  // namespace game
