#include "frontend/Screenshot1.h"

#include "frontend/ScreenshotCapture.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "save/SaveKeys.h"

namespace game {

void Screenshot1::Update() {
    if (Input().GetMouseButtonDown(1)) SaveScreenshot();
}

void Screenshot1::SaveScreenshot() {
    if (Get(Prefs(), kScreenshotWithoutInterface) == 0) StartCoroutine(TakeScreenshot());
}

// With hideInterface false, TakeShot switches the canvas on before the picture.
Routine Screenshot1::TakeScreenshot() { return TakeShot(*this, GetComponent<eng::Canvas>(), {false, false, 0, 0.1}); }

}  // namespace game
