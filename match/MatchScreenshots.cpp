#include "match/MatchScreenshots.h"

#include "frontend/ScreenshotCapture.h"
#include "match/MatchControls.h"
#include "match/Roster.h"
#include "match/SiblingPart.h"
#include "platform/ui/Canvas.h"
#include "save/SaveKeys.h"

namespace game {

eng::Canvas* MatchScreenshots::InterfaceLayer() const { return interfaceLayer_.Get(); }

bool MatchScreenshots::TouchNames() const { return SiblingPart(*this, controls_).TouchControls(); }

void MatchScreenshots::SaveScreenshot() {
    const bool touch = TouchNames();
    if (Get(Prefs(), kScreenshotWithoutInterface) != 0)
        StartCoroutine(TakeShot(*this, interfaceLayer_, {true, touch, 2, 2.0}));
    else
        StartCoroutine(TakeShot(*this, interfaceLayer_, {false, touch, touch ? 2 : 0, 0.1}));
}

void MatchScreenshots::CaptureScreenshot() {
    if (Get(Prefs(), kScreenshotOnElimination) == 1) SaveScreenshot();
}

void MatchScreenshots::KillScreenshot(const Elimination& e) {
    if (e.by && !e.selfInflicted && Get(Prefs(), kScreenshotOnElimination) == 1 &&
        SiblingPart(*this, roster_).Followed() == e.by)
        SaveScreenshot();
}

}  // namespace game
