// The menu's rate-the-game button and its screenshot key.
#include "frontend/Menu.h"
#include "frontend/ScreenshotCapture.h"
#include "platform/app/Application.h"
#include "platform/ui/Canvas.h"
#include "save/SaveKeys.h"

namespace game {

void Menu::RateGame(const std::string& Url) {
    PlaySound(0);
    Set(Prefs(), kFreeCharacterTaken, 1);
    Show(RateObj, false);
    // The reward does not wait for a rating: pressing is enough.
    Set(Prefs(), OwnershipKey(true, RateCharacter), 1);
    Set(Prefs(), kCharacterSelected, RateCharacter);
    if (eng::Application* app = engine().FindService<eng::Application>()) app->OpenURL(Url);
}

Routine Menu::TakeScreenshot() { return TakeShot(*this, GetComponent<eng::Canvas>(), {false, TouchDevice, 2, 2.0}); }

}  // namespace game
