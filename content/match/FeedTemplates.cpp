#include "content/match/FeedTemplates.h"

#include <memory>
#include <string_view>

#include "content/GameAssets.h"
#include "content/animation/PopupController.h"
#include "content/ui/HudKit.h"
#include "content/weapons/WeaponKinds.h"
#include "match/HudWidgets.h"
#include "match/MatchHud.h"
#include "match/KillTab.h"
#include "match/PlayerStat.h"
#include "match/Victory.h"
#include "presentation/PlaySoundScript.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiObjects.h"

namespace content {

using namespace ui;
using eng::TextAnchor;

namespace {

// Canvas units of the 1920 x 1080 reference screen.
constexpr Vector2 kRowSize{640, 46};
// Sizes the feed's holder only; how many rows stay is set through FeedPlace, so change the two
// together.
constexpr int kRowsShown = 6;
constexpr Vector2 kBannerSize{600, 84};
constexpr int kBannersShown = 3;

// The killer sits on a pale chip and the eliminated on a slate one: between them every
// colour a row can take (the default, the pure black of a self-elimination, the blue of the
// followed team and the green of the player) stays readable.
constexpr Color kKillerChip{0.9f, 0.92f, 0.95f, 0.92f};
constexpr Color kKillerInk{0.12f, 0.14f, 0.22f, 1};
constexpr Color kVictimChip{0.42f, 0.46f, 0.55f, 0.92f};

// The first non-consumable kind with this ammunition type wins, so table order decides between
// guns that share one. With no match the sprite is empty.
eng::Sprite WeaponIconFor(const GameAssets& a, int ammoType) {
    for (const WeaponKind& k : kWeaponKinds)
        if (!k.consumable && k.ammoType == ammoType) return a.Icon(k.icon);
    return {};
}

// Rows and banners both hang from their top left corner, at the same size that BuildFeedHud gives
// their holder as its grid cell.
void RootRect(GameObject& root, Vector2 size) {
    auto& rt = root.AddComponent<eng::RectTransform>();
    rt.pivot = kTopLeft;
    rt.SetAnchor(kTopLeft, size);
}

eng::Template RowTemplate(const GameAssets& a) {
    std::vector<eng::Sprite> weapons;
    // The list's index is the ammunition type, with kAmmoRockets included. A type without a gun
    // still adds an empty sprite, or the icons after it would shift by one.
    for (int t = 0; t < kAmmoRockets + 1; ++t) weapons.push_back(WeaponIconFor(a, t));
    const eng::Sprite chipLook{};
    const eng::Sprite storm = a.Icon("storm"), fall = a.Icon("skull");
    // Captured by value, because the lambda is kept in the template and runs long after this
    // function's locals are gone.
    return {"KillRow", [=](GameObject& root) {
                RootRect(root, kRowSize);
                game::KillTab& tab = root.AddComponent<game::KillTab>();
                // (640 - 100) / 2 gives 270 for each chip and leaves 100 in the middle, where the
                // 84 wide icon has 8 to spare on either side.
                const float chip = (kRowSize.x - 100) / 2;
                eng::Image& left = Panel(root, "Killer", kLeft, {chip, kRowSize.y}, {0, 0}, kKillerChip, chipLook);
                tab.KillerText = Label(left.gameObject(), "Name", "", kCentre, {chip - 16, kRowSize.y}, {0, 0}, 26,
                                       kKillerInk, TextAnchor::MiddleRight);
                eng::Image& right = Panel(root, "Eliminated", kRight, {chip, kRowSize.y}, {0, 0}, kVictimChip, chipLook);
                tab.TheEliminatedText = Label(right.gameObject(), "Name", "", kCentre, {chip - 16, kRowSize.y},
                                              {0, 0}, 26, kInk, TextAnchor::MiddleLeft);
                // The icon and a dark copy behind it, so a pale icon still stands out.
                eng::Image& back = Panel(root, "IconBack", kCentre, {84, 42}, {2, -2}, Color(0, 0, 0, 0.55f), fall);
                eng::Image& icon = Panel(root, "Icon", kCentre, {84, 42}, {0, 0}, kInk, fall);
                for (eng::Image* i : {&left, &right, &back, &icon}) i->raycastTarget = false;
                tab.TheWeaponShowBack = back;
                tab.TheWeaponShow = icon;
                tab.TheWeapons = weapons;
                tab.Storm = storm;
            }};
}

// Uses the same KillTab as a row but fills in only its two texts. The weapon icon, its dark copy,
// the weapon list and the storm sprite keep their defaults here.
eng::Template BannerTemplate(const GameAssets& a) {
    const eng::Sprite mark = a.Icon("skull");
    return {"EliminationBanner", [=](GameObject& root) {
                RootRect(root, kBannerSize);
                game::KillTab& tab = root.AddComponent<game::KillTab>();
                eng::Image& box = Panel(root, "Box", kCentre, kBannerSize, {0, 0}, Color(0.08f, 0.06f, 0.12f, 0.8f));
                box.raycastTarget = false;
                GameObject& b = box.gameObject();
                Panel(b, "Edge", kLeft, {8, kBannerSize.y}, {0, 0}, kAccent).raycastTarget = false;
                Panel(b, "Mark", kLeft, {64, 64}, {20, 0}, kDanger, mark).raycastTarget = false;
                tab.KillerText = Label(b, "By", "", kTopLeft, {300, 30}, {98, -6}, 22, kAccent, TextAnchor::MiddleLeft);
                Label(b, "Caption", "ELIMINATED", kTopRight, {200, 30}, {-16, -6}, 22, Color(1, 1, 1, 0.7f),
                      TextAnchor::MiddleRight);
                tab.TheEliminatedText =
                    Label(b, "Name", "", kBottomLeft, {480, 48}, {98, 4}, 38, kInk, TextAnchor::MiddleLeft);
            }};
}

eng::Template PlateTemplate(const GameAssets& a) {
    const eng::Sprite mark = a.Icon("skull");
    return {"PlayerStat", [=](GameObject& root) {
                // The plate's point is its combatant's feet on screen; the box stands above it.
                auto& rt = root.AddComponent<eng::RectTransform>();
                // With no size of its own the root is a mere point, measured from the parent's
                // bottom left corner.
                rt.SetAnchor({0, 0}, {0, 0});
                game::PlayerStat& stat = root.AddComponent<game::PlayerStat>();
                constexpr Vector2 kBox{210, 78};
                // Its bottom a little over a standing combatant's head.
                eng::Image& box = Panel(root, "Box", kBottom, kBox, {0, 96}, Color(0.06f, 0.08f, 0.14f, 0.6f));
                box.raycastTarget = false;
                GameObject& b = box.gameObject();
                stat.NameText = Label(b, "Name", "", kTop, {kBox.x - 12, 26}, {0, -2}, 22, kInk);
                // From the bottom of the 78 high box, shield takes 4 to 22, health 24 to 48 and
                // the name 50 to 76. Making one taller means moving those above it.
                stat.HealthSlider = Bar(b, "Health", kBottom, {kBox.x - 12, 24}, {0, 24}, kHealthGreen);
                stat.ShieldSlider = Bar(b, "Shield", kBottom, {kBox.x - 12, 18}, {0, 4}, kShieldBlue);
                stat.HealthSlider->SetRange(0, 100);
                stat.ShieldSlider->SetRange(0, 100);
                eng::Image& enemy = Panel(b, "Enemy", kTopLeft, {34, 34}, {-14, 14}, kDanger, mark);
                enemy.raycastTarget = false;
                stat.EnemyObj = enemy.gameObject();
                enemy.gameObject().SetActive(false);
            }};
}

// A single column of fixed cells. The 8 in the height is the grid's spacing and must match it: six
// rows of 46 need 6 * (46 + 8) = 324. An anchor in the left quarter aligns the cells left, any
// other centres them.
GameObject& Holder(GameObject& parent, const char* name, Vector2 anchor, Vector2 at, Vector2 cell, int rows) {
    GameObject& h = Node(parent, name, anchor, {cell.x, rows * (cell.y + 8)}, at);
    auto& grid = h.AddComponent<eng::GridLayoutGroup>();
    grid.cellSize = cell;
    grid.spacing = {0, 8};
    grid.constraint = eng::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 1;
    grid.childAlignment = anchor.x < 0.25f ? TextAnchor::UpperLeft : TextAnchor::UpperCenter;
    return h;
}

// A popup: a box that punches in; its amount is its first text.
GameObject& Popup(GameObject& parent, const char* name, Vector2 at, Vector2 size) {
    GameObject& p = Node(parent, name, kRight, size, at);
    // Scaling works about the pivot, so with it on the right edge the punch grows inward and not
    // off the screen.
    p.GetComponent<eng::RectTransform>()->pivot = {1.0f, 0.5f};
    eng::Animator& punch = p.AddComponent<eng::Animator>(std::make_unique<PopupController>());
    // The punch-in has a sound of its own.
    eng::AudioSource& source = p.AddComponent<eng::AudioSource>();
    source.playOnAwake = false;
    source.volume = 0.5f;
    game::PlaySoundScript& sound = p.AddComponent<game::PlaySoundScript>();
    sound.soundClip = InstallGameAssets(p.scene().engine()).Sound("popup");
    // The lambda keeps a plain reference to the sound component, which sits on the same object as
    // the animator. Moving either to another object would part their lifetimes.
    punch.AddStateEnterListener("Show", sound, [&sound] { sound.OnStateEnter(); });
    Panel(p, "Box", kCentre, size, {0, 0}, kPanel).raycastTarget = false;
    p.SetActive(false);
    return p;
}

}  // namespace

void FeedPlace::Put(bool over) {
    game::MatchHud* hud = Hud.Get();
    // The match is being taken down: nothing to move.
    if (!hud || gameObject().destroying() || hud->gameObject().destroying()) return;
    const float scale = over ? ScaleOver : 1.0f;
    if (Transform* holder = Feed.Get())
        if (auto* rect = holder->gameObject().GetComponent<eng::RectTransform>()) {
            rect->SetAnchoredPosition(over ? Over : Playing);
            holder->SetLocalScale(eng::Vector3{scale, scale, 1.0f});
        }
    if (Transform* banners = Banners.Get()) banners->gameObject().SetActive(!over);
    hud->ShowFeedRows(over ? RowsOver : RowsPlaying);
}

void BuildFeedHud(GameObject& inGame, GameObject& controller, game::HudWidgets& m) {
    const GameAssets& a = InstallGameAssets(inGame.scene().engine());
    FeedContent& content = controller.AddComponent<FeedContent>();
    content.row = RowTemplate(a);
    content.banner = BannerTemplate(a);
    content.plate = PlateTemplate(a);
    m.feedRow = &content.row;
    m.banner = &content.banner;
    m.plate = &content.plate;

    // Plates go first, so the feed and the popups are drawn over them.
    GameObject& plates = Fill(inGame, "Plates");
    m.plates = plates.transform();
    // Below the counters (alive, kills, coins; teams; points), clear of the map and the storm.
    m.feed = Holder(inGame, "KillFeed", kTopLeft, {24, -262}, kRowSize, kRowsShown).transform();
    m.banners = Holder(inGame, "Banners", kTop, {0, -190}, kBannerSize, kBannersShown).transform();

    GameObject& coins = Popup(inGame, "CoinPopup", {-24, 40}, {250, 86});
    Label(coins, "Amount", "", kRight, {150, 86}, {-18, 0}, 48, kAccent, TextAnchor::MiddleRight);
    Panel(coins, "Coin", kLeft, {64, 64}, {16, 0}, kInk, a.Icon("coin")).raycastTarget = false;
    m.coinPopup = coins;

    GameObject& points = Popup(inGame, "PointsPopup", {-24, -70}, {250, 110});
    Label(points, "Amount", "", kTop, {230, 60}, {0, -6}, 48, kHealthGreen);
    m.pointsReason = Label(points, "Desc", "", kBottom, {230, 36}, {0, 8}, 24, Color(1, 1, 1, 0.8f));
    m.pointsPopup = points;
}

namespace {

// Plays the panel's effects one after another while it is open.
class VictoryCue : public eng::Behaviour {
public:
    eng::Ref<game::Victory> effects;
    // A run started while this is 0 plays nothing, so BuildVictoryEffects sets it once the list is
    // full.
    int count = 0;
    float gap = 0.8f;

    void OnEnable() override { StartCoroutine(Play()); }

private:
    // With four effects and a gap of 0.8 they start at 0, 0.8, 1.6 and 2.4 seconds. The wait after
    // the last one has no effect.
    eng::Routine Play() {
        for (int i = 0; i < count; ++i) {
            // Looked up again after each wait, since the component may have been destroyed
            // meanwhile.
            if (game::Victory* v = effects.Get()) v->Effect(i);
            co_await eng::Seconds{gap};
        }
    }
};

struct Burst {
    Color colour;
    const char* sound;
    float volume;
};

}  // namespace

void BuildVictoryEffects(GameObject& panel, const game::HudWidgets& m) {
    const GameAssets& a = InstallGameAssets(panel.scene().engine());
    game::Victory& victory = panel.AddComponent<game::Victory>();
    // Confetti over the winner marker (the match camera looks down on it), in the palette.
    eng::Transform* over = m.winnerMarker ? &m.winnerMarker->transform() : nullptr;
    static constexpr Burst kBursts[] = {{{1.0f, 0.78f, 0.18f, 1}, "fanfare", 0.9f},
                                        {{0.3f, 0.7f, 1.0f, 1}, "popup", 0.6f},
                                        {{1.0f, 0.35f, 0.55f, 1}, "popup", 0.6f},
                                        {{0.45f, 0.95f, 0.45f, 1}, "popup", 0.6f}};
    for (const Burst& b : kBursts) {
        GameObject& effect = panel.scene().CreateObject("VictoryEffect", over);
        effect.transform().SetLocalPosition({0, 4, 0});
        eng::AudioSource& sound = effect.AddComponent<eng::AudioSource>();
        sound.clip = a.Sound(b.sound);
        sound.volume = b.volume;
        sound.playOnAwake = false;
        GameObject& burst = panel.scene().CreateObject("Confetti", &effect.transform());
        eng::ParticleSystem& p = burst.AddComponent<eng::ParticleSystem>();
        p.playOnAwake = false;
        p.looping = false;
        p.duration = 0.35f;
        p.rateOverTime = 400;
        p.startLifetime = 4.5f;
        p.startSpeed = 10;
        p.coneAngle = 40;
        p.shapeRadius = 0.6f;
        p.startSize = 0.16f;
        p.endSize = 0.12f;
        p.startColor = b.colour;
        p.endColor = Color(b.colour.r, b.colour.g, b.colour.b, 0.0f);
        p.gravityModifier = 0.3f;
        p.maxParticles = 160;
        effect.SetActive(false);
        victory.TheEffects.emplace_back(effect);
    }
    VictoryCue& cue = panel.AddComponent<VictoryCue>();
    cue.effects = victory;
    cue.count = static_cast<int>(victory.TheEffects.size());
}

}  // namespace content
