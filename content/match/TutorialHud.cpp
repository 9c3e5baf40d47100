#include "content/match/TutorialHud.h"

#include <string>

#include "content/ui/HudKit.h"
#include "match/HudWidgets.h"
#include "match/MatchFlow.h"
#include "match/Tutorial.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace content {

using namespace ui;
using eng::TextAnchor;

namespace {

// One step of the lesson: what to do, and the two lines that say how on this device.
struct Step {
    const char* name;
    const char* number;
    const char* title;
    const char* desktop[2];
    const char* touch[2];
    // The stick the step is about on a phone: -1 the left (moving), 1 the right (aiming).
    int stick;
    const char* callout;
};

constexpr Step kSteps[] = {
    {"TakeAGun", "1/2", "TAKE A GUN",
     {"Move with W A S D or the arrow keys", "Stand on a gun until its ring fills"},
     {"Drag the left stick to move", "Stand on a gun until its ring fills"},
     -1, "DRAG TO MOVE"},
    {"TakeDownTheBots", "2/2", "TAKE DOWN BOTH BOTS",
     {"Aim with the mouse", "Hold the left mouse button to fire"},
     {"Drag the right stick to aim", "Push it to the edge to fire"},
     1, "DRAG TO AIM AND FIRE"},
};

constexpr Color kStepChip{1.0f, 0.78f, 0.18f, 1};
constexpr Color kDark{0.06f, 0.08f, 0.14f, 1};

GameObject& BuildBlock(GameObject& layer, const Step& step, const HudArt& art, const TutorialPlace& at) {
    GameObject& block = Fill(layer, step.name);
    const float w = at.blockWidth, h = at.blockHeight;
    eng::Image& card = Panel(block, "Card", kTop, {w, h}, at.blockTop, kPanel, art.frame);
    card.raycastTarget = false;
    GameObject& c = card.gameObject();
    // The step's number in a bright chip at the left, the title beside it, then how.
    eng::Image& chip = Panel(c, "Step", kTopLeft, {84, 48}, {16, -14}, kStepChip, art.frame);
    chip.raycastTarget = false;
    Label(chip.gameObject(), "Number", step.number, kCentre, {84, 48}, {0, 0}, 28, kDark);
    Label(c, "Title", step.title, kTopLeft, {w - 130, 48}, {114, -12}, 36, kAccent, TextAnchor::MiddleLeft);
    const char* const* lines = at.handheld ? step.touch : step.desktop;
    for (int i = 0; i < 2; ++i)
        Label(c, "Line" + std::to_string(i), lines[i], kTopLeft, {w - 40, 30}, {24, -64 - 32.0f * i}, 26, kInk,
              TextAnchor::MiddleLeft, false);

    // On a phone the step also points at its stick: under the stick's ring, at the bottom of
    // its zone, where the feed and the coin popup above never come.
    if (at.handheld) {
        const bool right = step.stick > 0;
        const float x = at.stickZoneAt.x + 0.5f * at.stickZone.x;
        const Vector2 anchor = right ? kBottomRight : kBottomLeft;
        const Vector2 size{380, 64};
        const Vector2 pos{right ? -(x - 0.5f * size.x) : x - 0.5f * size.x, at.stickZoneAt.y};
        eng::Image& callout = Panel(block, "Callout", anchor, size, pos, Color(1.0f, 0.78f, 0.18f, 0.92f), art.frame);
        callout.raycastTarget = false;
        Label(callout.gameObject(), "Text", step.callout, kCentre, size, {0, 0}, 28, kDark);
    }
    block.SetActive(false);
    return block;
}

// The finish panel sits exactly over the victory panel, which the match's end shows behind
// it: the same place the eye goes to when the last bot falls, and the middle of the screen
// (the player, the winner's beam) stays in view.
GameObject& BuildFinish(GameObject& layer, game::MatchFlow& flow, const game::HudWidgets& widgets, const HudArt& art) {
    Vector2 anchor = kTop, size{900, 230}, pos{0, -230};
    if (GameObject* victory = widgets.victory.Get())
        if (const auto* rect = victory->GetComponent<eng::RectTransform>()) {
            anchor = rect->anchorMin;
            size = rect->sizeDelta;
            pos = rect->anchoredPosition();
        }
    eng::Image& panel = Panel(layer, "FinishedTut", anchor, size, pos, Color(0.06f, 0.08f, 0.14f, 1.0f), art.frame);
    GameObject& p = panel.gameObject();
    Label(p, "Title", "TUTORIAL COMPLETE", kTop, {size.x - 40, 64}, {0, -14}, 54, kAccent);
    Label(p, "Sub", "Every match from now on is the real thing", kTop, {size.x - 40, 36}, {0, -80}, 26, kInk,
          TextAnchor::MiddleCenter, false);
    game::MatchFlow* match = &flow;
    TextButton(p, "Continue", "CONTINUE", kBottom, {340, 84}, {0, 14}, kAccent, art.frame)
        .onClick.AddListener([match] { match->FinishTutorial(); });
    p.SetActive(false);
    return p;
}

}  // namespace

void BuildTutorialHud(GameObject& root, game::Tutorial& tutorial, game::MatchFlow& flow, const game::HudWidgets& widgets,
                      const HudArt& art,
                      const TutorialPlace& place) {
    GameObject& layer = Fill(root, "TutorialUI");
    tutorial.TutorialUI = layer;
    for (const Step& step : kSteps) tutorial.TutorialBlocks.emplace_back(BuildBlock(layer, step, art, place));
    tutorial.FinishedTut = BuildFinish(layer, flow, widgets, art);
    layer.SetActive(false);
}

}  // namespace content
