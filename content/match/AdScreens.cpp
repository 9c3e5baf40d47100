#include "content/match/AdScreens.h"

#include <cmath>

#include "content/GameAssets.h"
#include "content/ui/HudKit.h"
#include "match/HudWidgets.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiObjects.h"
#include "services/GAds.h"

namespace content {

using namespace content::ui;

namespace {

// Over the HUD, under the loading screen (100) and the ads themselves.
constexpr int kAdLoadSortingOrder = 90;

// The ring of the ad-loading indication goes round in real time, whatever the time scale.
class AdLoadSpinner : public eng::Behaviour {
public:
    eng::Ref<eng::Image> Ring;
    void Update() override {
        // Even seconds fill the ring clockwise and odd seconds empty it with the direction
        // reversed, so the gap opens the same way round as the fill went. At 2.25 s a quarter is
        // filled clockwise; at 3.25 s three quarters remain, measured the other way.
        if (!Ring) return;
        const float t = Time().unscaledTime();
        const float turn = t - std::floor(t);
        Ring->fillClockwise = static_cast<int>(std::floor(t)) % 2 == 0;
        Ring->SetFillAmount(Ring->fillClockwise ? turn : 1.0f - turn);
    }
};

GameObject& BuildAdLoad(eng::Scene& scene, const GameAssets& assets) {
    eng::Canvas& canvas = eng::CreateScreenCanvas(scene, "AdLoadCanvas", kAdLoadSortingOrder);
    eng::Image& card = Panel(canvas.gameObject(), "AdLoad", kBottomLeft, {640, 200}, {40, 40}, Color(0.04f, 0.05f, 0.1f, 0.9f));
    // None of the card's images takes raycasts, so the card does not get in the way of touches
    // meant for the controls beneath it.
    card.raycastTarget = false;
    Panel(card.gameObject(), "Band", kTop, {640, 8}, {0, 0}, kAccent).raycastTarget = false;
    eng::Image& ring = Panel(card.gameObject(), "Ring", kLeft, {112, 112}, {44, 0}, kAccent, assets.Icon("knob_look"));
    ring.raycastTarget = false;
    ring.type = eng::Image::Type::Filled;
    ring.fillMethod = eng::Image::FillMethod::Radial360;
    ring.fillOrigin = eng::Image::Top;
    Panel(ring.gameObject(), "Coin", kCentre, {56, 56}, {0, 0}, kInk, assets.Icon("coin")).raycastTarget = false;
    Label(card.gameObject(), "Caption", "LOADING AD", kLeft, {420, 70}, {190, 26}, 52, kInk, eng::TextAnchor::MiddleLeft);
    Label(card.gameObject(), "Hint", "The match goes on in a moment", kLeft, {420, 40}, {190, -36}, 26,
          Color(1, 1, 1, 0.75f), eng::TextAnchor::MiddleLeft, false);
    card.gameObject().AddComponent<AdLoadSpinner>().Ring = ring;
    card.gameObject().SetActive(false);
    return card.gameObject();
}

// The offer sits under the defeat or victory banner, over the middle of the screen: the
// corner under PLAY AGAIN and MENU is where the watched combatant's own counters go.
GameObject* BuildOffer(const game::HudWidgets& hud, game::GAds& ads, const GameAssets& assets) {
    GameObject* over = hud.gameOver.Get();
    if (!over || hud.defeat.empty() || !hud.defeat[0]) return nullptr;
    const eng::RectTransform& banner = *hud.defeat[0]->GetComponent<eng::RectTransform>();
    const float width = 620, height = 104;
    const Vector2 at{0, banner.anchoredPosition().y - banner.sizeDelta.y - 18};
    eng::Button& offer = TextButton(*over, "DoubleCoins", "", kTop, {width, height}, at, Color(0.2f, 0.72f, 0.36f, 1));
    ButtonLabel(offer).gameObject().SetActive(false);
    Panel(offer.gameObject(), "Coin", kLeft, {72, 72}, {22, 0}, kInk, assets.Icon("coin")).raycastTarget = false;
    Label(offer.gameObject(), "Title", "DOUBLE YOUR COINS", kLeft, {width - 120, 50}, {110, 16}, 38, kInk,
          eng::TextAnchor::MiddleLeft);
    Label(offer.gameObject(), "Hint", "Watch a short video", kLeft, {width - 120, 34}, {110, -26}, 26,
          Color(1, 1, 1, 0.85f), eng::TextAnchor::MiddleLeft, false);
    game::GAds* target = &ads;
    offer.onClick.AddListener([target] { target->DoubleCoins(); });
    return &offer.gameObject();
}

}  // namespace

void BuildAdScreens(eng::Scene& scene, GameObject& controller, const game::HudWidgets& hud) {
    const GameAssets& assets = InstallGameAssets(scene.engine());
    game::GAds& ads = controller.AddComponent<game::GAds>();
    ads.AdLoad = BuildAdLoad(scene, assets);
    ads.OpenRewardedAd = BuildOffer(hud, ads, assets);
}

}  // namespace content
