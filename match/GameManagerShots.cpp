// The match manager's screenshots and its rating routine.
#include "frontend/Rate.h"
#include "frontend/ScreenshotCapture.h"
#include "match/GameManager.h"
#include "save/SaveKeys.h"

namespace game {

void GameManager::SaveScreenshot() {
    if (Get(Prefs(), kScreenshotWithoutInterface) != 0)
        StartCoroutine(TakeScreenshotNoCanvas());
    else
        StartCoroutine(TakeScreenshot());
}

void GameManager::CaptureScreenshot() {
    if (Get(Prefs(), kScreenshotOnElimination) == 1) SaveScreenshot();
}

Routine GameManager::TakeScreenshot() {
    return TakeShot(*this, InterfaceLayer, {false, IsAndroid, IsAndroid ? 2 : 0, 0.1});
}

Routine GameManager::TakeScreenshotNoCanvas() { return TakeShot(*this, InterfaceLayer, {true, IsAndroid, 2, 2.0}); }

Routine GameManager::OpenRate() {
    co_await Seconds{5.0};
    // The flag is read after the wait, so a tutorial that ended during those five seconds no
    // longer holds the rating back.
    if (!IsTutorial)
        if (Rate* rate = GetComponent<Rate>()) rate->OpenRate();
}

}  // namespace game
