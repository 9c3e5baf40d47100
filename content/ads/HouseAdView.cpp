/*
 * Builds the poster for the ad the network is showing, then keeps its controls in step with that
 * showing. The network calls BuildView as its presenter; the buttons report back by calling Close
 * or Skip on the network, and HouseAdScreen::Update polls the showing for progress. An
 * interstitial has no timed parts, so its build ends early and Update leaves it alone.
 * InstallHouseAdView finds nothing to connect unless the advertising service is already in the
 * engine.
 */
#include "content/ads/HouseAdView.h"

#include <cmath>
#include <string>

#include "content/GameAssets.h"
#include "content/ads/HouseCreatives.h"
#include "content/ui/HudKit.h"
#include "platform/ads/Advertising.h"
#include "platform/ads/HouseAdNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiObjects.h"

namespace content {

using namespace content::ui;

namespace {

// Over the match's loading screen (100) and everything else.
constexpr int kAdSortingOrder = 1000;
constexpr Color kCardInk{0.05f, 0.06f, 0.12f, 1};

// The parts are children of the box, so their offsets count from the card's edges and the whole
// card moves with `at`.
void Card(GameObject& row, const HouseCard& card, Vector2 at, const Color& accent, const Sprite& frame) {
    eng::Image& box = Panel(row, card.title, kCentre, {310, 400}, at, Color(0.05f, 0.07f, 0.15f, 0.82f), frame);
    box.raycastTarget = false;
    // A band of the poster's colour along the top of each card.
    Panel(box.gameObject(), "Band", kTop, {310, 10}, {0, 0}, accent).raycastTarget = false;
    eng::Image& shot = Panel(box.gameObject(), "Shot", kTop, {270, 250}, {0, -24}, Color(1, 1, 1, 1));
    shot.raycastTarget = false;
    // An icon sits at 190 units on a faint accent square; a full picture becomes the square's own
    // sprite, and the white tint leaves its colours unchanged.
    if (card.icon) {
        shot.color = Color(accent.r, accent.g, accent.b, 0.28f);
        Panel(shot.gameObject(), "Icon", kCentre, {190, 190}, {0, 0}, kInk, card.picture).raycastTarget = false;
    } else {
        shot.sprite = card.picture;
    }
    Label(box.gameObject(), "Title", card.title, kBottom, {290, 50}, {0, 66}, 34, kInk);
    Label(box.gameObject(), "Caption", card.caption, kBottom, {290, 56}, {0, 14}, 24, accent, eng::TextAnchor::MiddleCenter,
          false);
}

// Must be called while a showing is in progress, since it is dereferenced at once. The buttons
// capture the network by reference, so the network has to outlive the canvas.
eng::GameObject* BuildView(eng::Scene& scene, eng::HouseAdNetwork& network) {
    eng::Engine& engine = scene.engine();
    const HouseCreatives& creatives = InstallHouseCreatives(engine);
    const GameAssets& assets = InstallGameAssets(engine);
    const eng::HouseAdShowing& show = *network.showing();
    const HouseCreative& c = creatives.ForShow(show.serial);
    // Plain shapes: the game's framed sprites do not stretch to a poster's sizes.
    const Sprite frame{};

    eng::Canvas& canvas = eng::CreateScreenCanvas(scene, "HouseAd", kAdSortingOrder);
    GameObject& root = canvas.gameObject();
    // The poster covers the screen and takes every pointer: nothing of the game is pressed
    // through an ad.
    eng::Image& back = Panel(root, "Backdrop", kCentre, {0, 0}, {0, 0}, kInk);
    // Stretching replaces the zero size given above. Unlike the decorations over it, this image
    // stays a raycast target, which is what stops pointers reaching the game.
    back.gameObject().GetComponent<eng::RectTransform>()->Stretch();
    ShowTexture(back, c.Backdrop());

    // The corner marks every ad carries: that it is one, and whose.
    Panel(root, "AdBadge", kTopLeft, {64, 38}, {36, -36}, Color(1, 0.85f, 0.2f, 1), frame).raycastTarget = false;
    Label(root, "AdMark", "AD", kTopLeft, {64, 38}, {36, -36}, 24, kCardInk);
    eng::Image& storm = Panel(root, "Brand", kTopLeft, {46, 46}, {118, -32}, kInk, assets.Icon("storm"));
    storm.raycastTarget = false;
    Label(root, "BrandName", "STORMDROP", kTopLeft, {360, 46}, {174, -32}, 34, kInk, eng::TextAnchor::MiddleLeft);

    // An upright screen stacks the headline over two rows of two cards.
    const eng::Screen& screen0 = engine.screen();
    // Layout works in canvas units, not pixels: a 1080 x 2160 screen at scale 1.5 gives an area of
    // 720 x 1440, which is upright. A square screen takes the wide layout.
    const float scale = root.GetComponent<eng::CanvasScaler>()->ScaleFor(screen0.width, screen0.height);
    const Vector2 area{static_cast<float>(screen0.width) / scale, static_cast<float>(screen0.height) / scale};
    const bool upright = area.y > area.x;
    if (upright) {
        Label(root, "Headline", c.headline, kTop, {area.x - 80, 240}, {0, -150}, 88, kInk);
        Label(root, "Tagline", c.tagline, kTop, {area.x - 120, 100}, {0, -340}, 36, Color(1, 1, 1, 0.88f),
              eng::TextAnchor::MiddleCenter, false);
    } else {
        Label(root, "Headline", c.headline, kTop, {1700, 120}, {0, -120}, 96, kInk);
        Label(root, "Tagline", c.tagline, kTop, {1500, 52}, {0, -236}, 36, Color(1, 1, 1, 0.88f),
              eng::TextAnchor::MiddleCenter, false);
    }

    GameObject& row = Node(root, "Cards", kCentre, {1400, 400}, {0, upright ? 0.0f : -20.0f});
    // With no cards this can be 0, but the loop that divides by it then never runs.
    const size_t perRow = upright ? 2 : c.cards.size();
    const float step = 340.0f;
    for (size_t i = 0; i < c.cards.size(); ++i) {
        const size_t column = i % perRow, line = i / perRow;
        // Centres the columns on the row: four cards stand at -510, -170, 170 and 510, two at -170
        // and 170.
        const float x = step * (static_cast<float>(column) - 0.5f * static_cast<float>(perRow - 1));
        // An upright screen tells just two lines apart, so it has room for four cards; a fifth
        // would land on top of the third.
        const float y = upright ? (line == 0 ? 215.0f : -215.0f) : 0.0f;
        Card(row, c.cards[i], {x, y}, c.accent, frame);
    }

    HouseAdScreen& screen = root.AddComponent<HouseAdScreen>();
    screen.network = &network;
    eng::Button& action = TextButton(root, "Action", c.action, kBottom, {600, 112}, {0, (show.rewarded ? 96.0f : 70.0f) + (upright ? 110.0f : 0.0f)},
                                     c.accent, frame);
    ButtonLabel(action).color = kCardInk;
    ButtonLabel(action).fontSize = 46;

    // Both buttons end an interstitial. Returning here leaves the progress, countdown, skip and
    // reward references empty.
    if (!show.rewarded) {
        eng::Button& close = TextButton(root, "Close", "\u00d7", kTopRight, {88, 88}, {-30, -24}, Color(0, 0, 0, 0.55f), frame);
        ButtonLabel(close).fontSize = 64;
        close.onClick.AddListener([&network] { network.Close(); });
        action.onClick.AddListener([&network] { network.Close(); });
        screen.CloseButton = close.gameObject();
        return &root;
    }

    // The video: how long it has left, along the foot of the screen.
    eng::Image& track = Panel(root, "Track", kBottom, {0, 16}, {0, 0}, Color(0, 0, 0, 0.6f));
    eng::RectTransform& trackRect = *track.gameObject().GetComponent<eng::RectTransform>();
    // Anchors at both sides make the track as wide as its parent; the size then adds 0 to the
    // width and sets the height to 16.
    trackRect.anchorMin = {0, 0};
    trackRect.anchorMax = {1, 0};
    trackRect.sizeDelta = {0, 16};
    eng::Image& fill = Panel(track.gameObject(), "Progress", kLeft, {0, 0}, {0, 0}, c.accent);
    fill.gameObject().GetComponent<eng::RectTransform>()->Stretch();
    // A filled image keeps its full rectangle and draws a fraction of it from the left, so
    // progress is set without touching the layout.
    fill.type = eng::Image::Type::Filled;
    fill.fillMethod = eng::Image::FillMethod::Horizontal;
    fill.fillOrigin = eng::Image::Left;
    fill.SetFillAmount(0.0f);
    screen.Progress = fill;
    eng::Image& pill = Panel(root, "Timer", kBottomLeft, {330, 64}, {36, 40}, Color(0, 0, 0, 0.6f), frame);
    pill.raycastTarget = false;
    screen.Countdown = Label(pill.gameObject(), "Countdown", "", kCentre, {310, 64}, {0, 0}, 30, kInk);
    eng::Image& earned = Panel(root, "Earned", kBottomLeft, {420, 64}, {36, 40}, Color(1, 0.85f, 0.2f, 1), frame);
    earned.raycastTarget = false;
    Label(earned.gameObject(), "Caption", "REWARD EARNED!", kCentre, {400, 64}, {0, 0}, 32, kCardInk);
    // Shares its place with the timer pill, so one must be hidden while the other shows; Update
    // swaps them.
    earned.gameObject().SetActive(false);
    screen.Earned = earned.gameObject();

    eng::Button& skip = TextButton(root, "Skip", "SKIP  \u00bb", kTopRight, {200, 72}, {-30, -30}, Color(0, 0, 0, 0.6f), frame);
    ButtonLabel(skip).fontSize = 32;
    skip.onClick.AddListener([&network] { network.Skip(); });
    screen.SkipButton = skip.gameObject();
    eng::Button& close = TextButton(root, "Close", "CLOSE  \u00d7", kTopRight, {220, 72}, {-30, -30}, Color(0, 0, 0, 0.6f),
                                    frame);
    ButtonLabel(close).fontSize = 32;
    close.onClick.AddListener([&network] { network.Close(); });
    // Skip and Close share a corner too, and start with Skip in view.
    close.gameObject().SetActive(false);
    screen.CloseButton = close.gameObject();
    // Run once by hand so that the countdown has its text and the right controls show before the
    // first regular update.
    screen.Update();
    return &root;
}

}  // namespace

// Reads the state afresh on each call, so it is harmless to call at any moment, even after the
// showing has ended.
void HouseAdScreen::Update() {
    if (!network || !network->showing()) return;
    const eng::HouseAdShowing& show = *network->showing();
    if (!show.rewarded) return;
    // A video of zero length counts as full, which also avoids dividing by zero.
    if (Progress) Progress->SetFillAmount(show.length > 0 ? static_cast<float>(show.elapsed / show.length) : 1.0f);
    const bool done = show.complete();
    if (SkipButton) SkipButton->SetActive(!done);
    if (CloseButton) CloseButton->SetActive(done);
    if (Earned) Earned->SetActive(done);
    if (Countdown) {
        // The label's parent is the pill behind it; hiding that hides both.
        Countdown->gameObject().transform().parent()->gameObject().SetActive(!done);
        // Rounded up, so 4.2 seconds left reads 5, and 0 appears only when no time remains.
        const int seconds = static_cast<int>(std::ceil(show.remaining()));
        // The text is rebuilt only when the whole second changes. The initial -1 makes the first
        // call write it.
        if (seconds != shownSeconds_) {
            shownSeconds_ = seconds;
            Countdown->SetText("REWARD IN " + std::to_string(seconds) + " s");
        }
    }
}

void InstallHouseAdView(eng::Engine& engine) {
    eng::Advertising* ads = engine.FindService<eng::Advertising>();
    if (!ads || !ads->house()) return;
    ads->house()->SetPresenter(&BuildView);
}

}  // namespace content
