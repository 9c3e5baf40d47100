/*
 * Puts two siblings on the HUD, a dimming layer and then the answer card, and hands both to the
 * rate object. Either answer ends with CloseRate, and RATE NOW passes the store page to RateYes
 * first. Neither panel is switched off here.
 */
#include "content/match/RatePrompt.h"

#include <string>

#include "content/menu/MenuTables.h"
#include "content/ui/HudKit.h"
#include "frontend/Rate.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content {

using namespace ui;

void BuildRatePrompt(GameObject& hud, game::Rate& rate, const eng::Sprite& frame) {
    game::Rate* r = &rate;
    // The dimming takes the pointer too, so the game-over buttons under it wait for an answer.
    eng::Image& dim = Panel(hud, "RateDim", kCentre, {0, 0}, {0, 0}, Color(0, 0, 0, 0.5f));
    // The panel is made with no size of its own; stretching it to the HUD gives it the area that
    // stops the pointer.
    dim.gameObject().GetComponent<eng::RectTransform>()->Stretch();
    rate.RealTimeObj = dim.gameObject();

    eng::Image& card = Panel(hud, "RateObj", kCentre, {820, 400}, {0, -20}, Color(0.05f, 0.07f, 0.13f, 0.97f), frame);
    GameObject& c = card.gameObject();
    Label(c, "Title", "ENJOYING THE STORM?", kTop, {760, 80}, {0, -30}, 54, kAccent);
    Label(c, "Line", "A rating in the store helps the island grow. It takes a moment.", kTop, {720, 90}, {0, -120}, 30,
          kInk, eng::TextAnchor::MiddleCenter, false);
    // The answer closes the dimming with the card.
    eng::Button& yes = TextButton(c, "Yes", "RATE NOW", kBottomLeft, {340, 100}, {40, 36}, kAccent, frame);
    ButtonLabel(yes).color = Color(0.1f, 0.08f, 0.02f, 1);
    // The listener keeps a plain pointer, so the rate object has to live at least as long as these
    // buttons.
    yes.onClick.AddListener([r] {
        r->RateYes(std::string(kStorePage));
        r->CloseRate();
    });
    TextButton(c, "No", "NOT NOW", kBottomRight, {340, 100}, {-40, 36}, Color(0.35f, 0.38f, 0.48f, 1), frame)
        .onClick.AddListener([r] {
            r->RateNo();
            r->CloseRate();
        });
    rate.RateObj = c;
}

}  // namespace content
