#include "frontend/ScreenshotCapture.h"

#include "platform/core/Engine.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "save/SaveKeys.h"

namespace game {

std::string ScreenshotName(int number, bool touchName, const std::filesystem::path& dataFolder) {
    const std::string file = "Screenshot" + std::to_string(number) + "Stunt.png";
    if (touchName) return file;  // the renderer puts a relative name in the data folder
    // Without a known data folder the pictures still get their own folder, next to the game.
    return ((dataFolder.empty() ? std::filesystem::path("Screenshots") : dataFolder / "Screenshots") / file).string();
}

Routine TakeShot(Behaviour& owner, Ref<eng::Canvas> layer, ShotKind kind) {
    if (eng::Canvas* c = layer.Get()) c->SetEnabled(!kind.hideInterface);
    eng::PrefStore& prefs = owner.Prefs();
    const int number = Get(prefs, kScreenshotNumber);
    if (eng::Renderer* renderer = owner.engine().FindService<eng::Renderer>())
        renderer->CaptureScreenshot(ScreenshotName(number, kind.touchName, renderer->captureFolder()), kind.superSize);
    Set(prefs, kScreenshotNumber, Get(prefs, kScreenshotNumber) + 1);
    co_await RealSeconds{kind.wait};
    if (kind.hideInterface)
        if (eng::Canvas* c = layer.Get()) c->SetEnabled(true);
}

}  // namespace game
