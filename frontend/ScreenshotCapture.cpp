#include "frontend/ScreenshotCapture.h"

#include <filesystem>

#include "platform/core/Engine.h"
#include "platform/core/SaturatingAdd.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "save/SaveKeys.h"

namespace game {

std::string ScreenshotName(int number, bool touchName) {
    const std::string file = "Screenshot" + std::to_string(number) + "Stunt.png";
    // Relative to the data folder, which the renderer alone puts in front (a relative data
    // folder then counts once). Without a known data folder the desktop's pictures still get
    // their own folder, next to the game.
    return touchName ? file : (std::filesystem::path("Screenshots") / file).string();
}

Routine TakeShot(Behaviour& owner, Ref<eng::Canvas> layer, ShotKind kind) {
    if (eng::Canvas* c = layer.Get()) c->SetEnabled(!kind.hideInterface);
    eng::PrefStore& prefs = owner.Prefs();
    const int number = Get(prefs, kScreenshotNumber);
    if (eng::Renderer* renderer = owner.engine().FindService<eng::Renderer>())
        renderer->CaptureScreenshot(ScreenshotName(number, kind.touchName), kind.superSize);
    Set(prefs, kScreenshotNumber, eng::SaturatingAdd(number, 1));
    co_await RealSeconds{kind.wait};
    if (kind.hideInterface)
        if (eng::Canvas* c = layer.Get()) c->SetEnabled(true);
}

}  // namespace game
