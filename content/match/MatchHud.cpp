#include "content/match/MatchHud.h"

#include <algorithm>
#include <string>

#include "content/match/FeedTemplates.h"
#include "content/menu/SettingsPanel.h"
#include "content/match/DamageVignette.h"
#include "content/match/LobbyTitle.h"
#include "content/match/LootLabels.h"
#include "content/match/MatchSummary.h"
#include "content/match/Minimap.h"
#include "content/match/HitMarker.h"
#include "content/match/TutorialHud.h"
#include "content/match/WeaponBarLook.h"
#include "content/ui/FrameRateReadout.h"
#include "content/ui/HudKit.h"
#include "match/MatchParts.h"
#include "match/Tutorial.h"
#include "platform/core/Engine.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiObjects.h"
#include "presentation/MCamera.h"
#include "presentation/PlayersLoading.h"
#include "storm/StormCircle.h"

namespace content {

using namespace ui;
using eng::TextAnchor;

namespace {

constexpr int kLobbySlots = 20;

// The screen in canvas units (1920 x 1080 on the reference screen, a wide phone is wider and
// a portrait phone taller than wide), with the margin everything keeps from the edges:
// rounded corners, notches and the thumbs' grip on a phone.
struct Frame {
    float w = 1920, h = 1080, margin = 32;
    bool portrait = false;
    bool handheld = false;
};

// The bottom of the screen, from the edge up: the weapon bar, the health bar, the shield bar,
// the name. On a wide screen the sticks sit in the lower corners beside this column; when the
// screen stands upright they sit above it.
constexpr float kSlotW = 150, kSlotH = 96, kSlotGap = 10, kReloadW = 96;
constexpr float kBarW = 560, kHealthH = 36, kShieldH = 26, kNameH = 40, kRowGap = 10;
float BarY(const Frame& f) { return f.margin; }
float HealthY(const Frame& f) { return BarY(f) + kSlotH + 14; }
float ShieldY(const Frame& f) { return HealthY(f) + kHealthH + kRowGap; }
float NameY(const Frame& f) { return ShieldY(f) + kShieldH + kRowGap; }
float ColumnTop(const Frame& f) { return NameY(f) + kNameH; }

// The top left holds the counters in rows; the kill feed comes below them on the left edge.
constexpr float kCounterW = 200, kCounterH = 64, kCounterGap = 12, kRowStep = kCounterH + 12;
// The storm panel: top centre on a wide screen, under the counters on an upright one.
constexpr Vector2 kStormSize{480, 72};
Vector2 StormAt(const Frame& f) {
    return f.portrait ? Vector2{f.margin, -(f.margin + 3 * kRowStep)} : Vector2{0, -f.margin};
}
// The kill feed's rows, and how many of the newest are kept clear of everything else.
constexpr float kFeedRowH = 46, kFeedRowStep = kFeedRowH + 8;
constexpr int kFeedRowsKeptClear = 3;
// The most rows the feed's holder has room for.
constexpr int kFeedRowsMost = 6;
// The map: the top right corner, always.
float MapSide(const Frame& f) { return f.portrait ? 300.0f : 320.0f; }
// The feed's top, down from the top edge: under the counters on a wide screen, under the map upright.
float FeedTop(const Frame& f) { return f.portrait ? f.margin + kRowStep + MapSide(f) + 16 : f.margin + 3 * kRowStep + 10; }
// How many rows fit from `top` down to `bottom`, and where the lowest of `rows` ends.
int FeedRowsBetween(float top, float bottom) {
    return std::clamp(static_cast<int>((bottom - top + kFeedRowStep - kFeedRowH) / kFeedRowStep), 1, kFeedRowsMost);
}
float FeedBottom(float top, int rows) { return top + rows * kFeedRowStep - (kFeedRowStep - kFeedRowH); }
// The rows the feed's holder itself has room for.
int HolderRows(const eng::RectTransform& feed) { return static_cast<int>(feed.sizeDelta.y / kFeedRowStep + 0.5f); }

// Each stick's touch zone, in a lower corner beside the weapon bar (above it upright). A wide
// phone's zone reaches up to just under the feed's lowest row and no further: a thumb landing
// higher would bring the ring up under the rows. It keeps the least height a thumb needs to
// land and drag in; the feed shows as many rows as that leaves room for.
constexpr float kStickZoneH = 520, kStickZoneLeast = 400, kStickZoneGap = 8;
float StickZoneY(const Frame& f) { return f.portrait ? ColumnTop(f) + 70 : f.margin; }
int FeedRows(const Frame& f) {
    const float top = FeedTop(f);
    if (f.portrait) return FeedRowsBetween(top, top + kFeedRowsKeptClear * kFeedRowStep);
    if (f.handheld) return FeedRowsBetween(top, f.h - (StickZoneY(f) + kStickZoneLeast + kStickZoneGap));
    return FeedRowsBetween(top, f.h);
}
Vector2 StickZone(const Frame& f) {
    const float barHalf = 0.5f * (4 * (kSlotW + kSlotGap) + kReloadW);
    if (f.portrait) return {0.5f * f.w - f.margin, 560.0f};
    const float roof = f.h - (FeedBottom(FeedTop(f), FeedRows(f)) + kStickZoneGap);
    return {0.5f * f.w - barHalf - 2 * f.margin, std::clamp(roof - StickZoneY(f), kStickZoneLeast, kStickZoneH)};
}
// The ring a stick rests in, in the middle of its zone.
float StickRing(const Frame& f) { return f.portrait ? 240.0f : 260.0f; }
// The game-over screen from the top: "SPECTATING", then the defeat or victory panel (230 high);
// upright they come under the map and the feed.
float SpectatingY(const Frame& f) {
    // Upright, under the kill feed's rows, which come under the map.
    return f.portrait ? -(FeedTop(f) + kFeedRowsKeptClear * kFeedRowStep + 8) : -176.0f;
}
float EndPanelY(const Frame& f) { return SpectatingY(f) - 54; }
constexpr Vector2 kEndPanelSize{900, 230};
// The offer of double coins the ads put under the panel: 18 below it, 104 high.
constexpr float kEndOfferBelow = 18 + 104;
// "YOU ARE IN THE STORM" over the bars, which also shows while a bot in the storm is watched,
// and its top over the bars' column.
constexpr float kStormShowW = 640, kStormShowAbove = 12 + 50;
// The widest of the pieces down the middle of the screen below the panel: the offer, the storm
// warning, the bars.
constexpr float kCentreColumnW = kStormShowW;
// The least the feed's rows shrink to over the game-over screen, to stay readable.
constexpr float kEndFeedLeastScale = 0.85f;
// The settings button: beside the map's place in the top right; upright, under the counters.
constexpr float kSettingsSide = 96;
Vector2 SettingsAt(const Frame& f) {
    return {-(f.margin + MapSide(f) + 16.0f), f.portrait ? -(f.margin + kRowStep) : -f.margin};
}

Frame FrameFor(const eng::Screen& screen, bool handheld) {
    const float scale = eng::CanvasScaler{}.ScaleFor(screen.width, screen.height);
    Frame f;
    f.w = screen.width / scale;
    f.h = screen.height / scale;
    f.portrait = f.h > f.w;
    f.handheld = handheld;
    f.margin = handheld ? 48.0f : 24.0f;
    return f;
}

// A dark rounded box with a caption and a value beside it; returns the value label.
eng::Text& Counter(GameObject& parent, const char* name, const char* caption, Vector2 position, const HudArt& art) {
    eng::Image& box = Panel(parent, name, kTopLeft, {kCounterW, kCounterH}, position, kPanel, art.frame);
    Label(box.gameObject(), "Caption", caption, kLeft, {110, kCounterH}, {14, 0}, 22, Color(1, 1, 1, 0.7f),
          TextAnchor::MiddleLeft);
    return Label(box.gameObject(), "Value", "0", kRight, {84, kCounterH}, {-14, 0}, 34, kInk, TextAnchor::MiddleRight);
}

void BuildInGame(GameObject& root, const MatchHudTargets& t, const HudArt& art, const Frame& f) {
    game::HudWidgets& m = *t.widgets;
    GameObject& ui = Fill(root, "InGameUI");
    m.inGame = ui;

    // First, so it glows under everything else: the counters and the map stay readable.
    eng::Image& flash = Panel(ui, "DamageFlash", kCentre, {0, 0}, {0, 0}, Color(0.95f, 0.08f, 0.08f, 0.85f));
    flash.gameObject().GetComponent<eng::RectTransform>()->Stretch();
    flash.raycastTarget = false;
    flash.gameObject().AddComponent<DamageVignette>().Glow = flash;
    m.damageFlash = flash.gameObject();
    flash.gameObject().SetActive(false);

    // Over the combatant a shot lands on; clear until then.
    eng::Image& mark = Panel(ui, "HitMarker", kCentre, {56, 56}, {0, 0}, Color(1, 1, 1, 0));
    mark.raycastTarget = false;
    HitMarker& marker = mark.gameObject().AddComponent<HitMarker>();
    marker.Match = t.parts.flow;
    marker.Mark = mark;

    // The names of the loot lying near the player, under the HUD's own panels.
    LootLabels& loot = ui.AddComponent<LootLabels>();
    loot.Match = t.parts.flow;
    for (int i = 0; i < LootLabels::kTags; ++i) {
        eng::Image& box = Panel(ui, "LootTag" + std::to_string(i), kCentre, {250, 44}, {0, 0}, kPanel, art.frame);
        box.raycastTarget = false;
        loot.Tags[i] = {box, Label(box.gameObject(), "Name", "", kCentre, {238, 44}, {0, 0}, 26)};
        box.gameObject().SetActive(false);
    }

    const float x0 = f.margin, step = kCounterW + kCounterGap;
    m.aliveCount = Counter(ui, "Alive", "ALIVE", {x0, -f.margin}, art);
    m.eliminationCount = Counter(ui, "Kills", "KILLS", {x0 + step, -f.margin}, art);
    m.matchCoins = Counter(ui, "Coins", "COINS", {x0 + 2 * step, -f.margin}, art);

    GameObject& teams = Node(ui, "TeamNo", kTopLeft, {step + kCounterW, kCounterH}, {x0, -(f.margin + kRowStep)});
    m.teamCounters = teams;
    m.allyCount = Counter(teams, "Allies", "ALLIES", {0, 0}, art);
    m.enemyCount = Counter(teams, "Enemies", "ENEMIES", {step, 0}, art);

    GameObject& points = Node(ui, "PointsTotal", kTopLeft, {step + kCounterW, kCounterH}, {x0, -(f.margin + 2 * kRowStep)});
    m.pointsCounters = points;
    m.careerPoints = Counter(points, "Career", "POINTS", {0, 0}, art);
    m.matchPoints = Counter(points, "Match", "MATCH", {step, 0}, art);

    // The storm's two countdowns share one place: one shows while it waits, one while it moves.
    game::StormCircle& s = *t.storm;
    const Vector2 stormAnchor = f.portrait ? kTopLeft : kTop;
    const Vector2 stormAt = StormAt(f);
    eng::Image& warn = Panel(ui, "StormWarn", stormAnchor, kStormSize, stormAt, kPanel, art.frame);
    Panel(warn.gameObject(), "Icon", kLeft, {52, 52}, {14, 0}, kAccent, art.storm).raycastTarget = false;
    Label(warn.gameObject(), "Caption", "STORM CLOSES IN", kLeft, {280, 72}, {76, 0}, 26, kInk, TextAnchor::MiddleLeft);
    s.StormWarnObj = warn.gameObject();
    s.StormWarnText = Label(warn.gameObject(), "Time", "", kRight, {120, 72}, {-18, 0}, 36, kAccent,
                            TextAnchor::MiddleRight);
    eng::Image& move = Panel(ui, "StormMove", stormAnchor, kStormSize, stormAt, Color(0.35f, 0.05f, 0.25f, 0.8f), art.frame);
    Panel(move.gameObject(), "Icon", kLeft, {52, 52}, {14, 0}, kDanger, art.storm).raycastTarget = false;
    Label(move.gameObject(), "Caption", "STORM IS MOVING", kLeft, {280, 72}, {76, 0}, 26, kInk, TextAnchor::MiddleLeft);
    s.StormMoveObj = move.gameObject();
    s.StormMoveText = Label(move.gameObject(), "Time", "", kRight, {120, 72}, {-18, 0}, 36, kInk,
                            TextAnchor::MiddleRight);
    move.gameObject().SetActive(false);

    // Right above the player's own bars, where the eyes already are.
    eng::Text& inStorm = Label(ui, "StormShow", "YOU ARE IN THE STORM", kBottom, {kStormShowW, 50}, {0, ColumnTop(f) + 12}, 36,
                               kDanger);
    m.inStorm = inStorm.gameObject();
    inStorm.gameObject().SetActive(false);

    m.name = Label(ui, "Name", "", kBottom, {kBarW, kNameH}, {0, NameY(f)}, 28);
    m.shield = Bar(ui, "Shield", kBottom, {kBarW, kShieldH}, {0, ShieldY(f)}, kShieldBlue, art.frame);
    m.health = Bar(ui, "Health", kBottom, {kBarW, kHealthH}, {0, HealthY(f)}, kHealthGreen, art.frame);
    m.shield->SetRange(0, 100);
    m.health->SetRange(0, 100);
    m.health->SetValue(100);

    // The map in the top right corner, framed; the kill feed has the left edge.
    const float side = MapSide(f);
    // Upright, the counters take the whole top row and the map comes under it.
    const float mapY = f.portrait ? -(f.margin + kRowStep) : -f.margin;
    eng::Image& frame = Panel(ui, "Minimap", kTopRight, {side, side}, {-f.margin, mapY}, kPanel, art.frame);
    frame.raycastTarget = false;
    eng::Image& picture = Panel(frame.gameObject(), "Picture", kCentre, {side - 12, side - 12}, {0, 0}, kInk);
    picture.raycastTarget = false;
    Minimap& map = ui.AddComponent<Minimap>();
    map.Match = t.parts.flow;
    map.Storm = t.storm;
    map.MapCam = t.camera->MapCam;
    map.Picture = picture;
    map.Panel = frame.gameObject();
    frame.gameObject().SetActive(false);

    BuildFeedHud(ui, t.parts.hud->gameObject(), m);
    // The kill feed down the left edge under the counters, and the banners of the player's own
    // eliminations at the top centre, clear of the feed's newest rows; upright, where the storm
    // panel and the map take the top, the feed comes under the map and the banners under it.
    auto* feed = m.feed ? m.feed->gameObject().GetComponent<eng::RectTransform>() : nullptr;
    auto* banners = m.banners ? m.banners->gameObject().GetComponent<eng::RectTransform>() : nullptr;
    if (!feed || !banners) return;
    const float feedTop = FeedTop(f);
    feed->SetAnchoredPosition({f.margin, -feedTop});
    // As many rows as fit over what lies below the feed: the banners upright, the move stick's
    // zone on a wide phone (four rows on a short one), nothing on a desktop.
    m.feedRowsShown = std::min(FeedRows(f), HolderRows(*feed));
    if (f.portrait) {
        banners->SetAnchoredPosition({0, -(feedTop + kFeedRowsKeptClear * kFeedRowStep + 16)});
    } else {
        const float feedRight = f.margin + feed->sizeDelta.x + 16, bannerLeft = 0.5f * (f.w - banners->sizeDelta.x);
        banners->SetAnchoredPosition({std::max(0.0f, feedRight - bannerLeft), banners->anchoredPosition().y});
    }
}

// One button per slot along the bottom edge: the weapon's icon, its ammunition icon and
// count, the reload fill over it and a small drop button; and the reload button at the end.
void BuildWeaponBar(GameObject& controls, const MatchHudTargets& t, const HudArt& art, const Frame& f) {
    game::HudWidgets& m = *t.widgets;
    constexpr int kSlots = 4;
    constexpr float kW = kSlotW, kH = kSlotH, kGap = kSlotGap;
    GameObject& bar = Node(controls, "WeaponBar", kBottom, {kSlots * (kW + kGap) + kReloadW, kH}, {0, BarY(f)});
    game::MatchHud* hud = t.parts.hud;
    WeaponBarLook& look = bar.AddComponent<WeaponBarLook>();
    look.Match = t.parts.flow;
    // Just under the player, where the eyes already are when a gun stops firing.
    look.Cue = Label(controls, "AmmoCue", "", kCentre, {420, 48}, {0, -150}, 34, kAccent, TextAnchor::MiddleCenter, true);
    for (int i = 0; i < kSlots; ++i) {
        const Vector2 at{i * (kW + kGap), 0};
        // The held slot's frame, a bright border just outside the slot.
        eng::Image& held = Panel(bar, "Held" + std::to_string(i), kBottomLeft, {kW + 10, kH + 10}, {at.x - 5, -5}, kAccent,
                                 art.frame);
        held.raycastTarget = false;
        held.gameObject().SetActive(false);
        look.Frames.emplace_back(held);
        eng::Button& slot = TextButton(bar, "Slot" + std::to_string(i), "", kBottomLeft, {kW, kH}, at, kPanel, art.frame);
        slot.onClick.AddListener([hud, i] { hud->ChangeWeapon(i); });
        m.slotButtons.emplace_back(slot);
        eng::Image& icon = Panel(slot.gameObject(), "Icon", kTop, {kW - 24, (kW - 24) / 2}, {0, -6}, kInk, art.slot);
        icon.raycastTarget = false;
        m.slotIcons.emplace_back(icon);
        eng::Image& type = Panel(slot.gameObject(), "AmmoType", kBottomLeft, {26, 26}, {8, 6}, kInk);
        type.raycastTarget = false;
        type.gameObject().SetActive(false);
        m.ammoIcons.emplace_back(type);
        eng::Text& count = Label(slot.gameObject(), "Ammo", "", kBottomRight, {110, 30}, {-8, 4}, 24, kInk, TextAnchor::MiddleRight);
        m.ammoCounts.emplace_back(count);
        look.Counts.emplace_back(count);
        eng::Image& reload = Panel(slot.gameObject(), "Reload", kCentre, {kH - 10, kH - 10}, {0, 0},
                                   Color(1.0f, 0.85f, 0.25f, 0.9f), art.lookKnob);
        reload.type = eng::Image::Type::Filled;
        reload.SetFillAmount(0.0f);
        reload.raycastTarget = false;
        m.reloadFills.emplace_back(reload);
        eng::Button& drop = TextButton(slot.gameObject(), "Drop", "X", kTopRight, {34, 34}, {6, 6}, kDanger, art.frame);
        drop.onClick.AddListener([hud, i] { hud->RemoveWeapon(i); });
        drop.gameObject().SetActive(false);
        m.dropButtons.emplace_back(drop.gameObject());
    }
    eng::Button& reload = TextButton(bar, "ReloadButton", "R", kBottomLeft, {kReloadW, kH}, {kSlots * (kW + kGap), 0},
                                     kAccent, art.frame);
    reload.onClick.AddListener([hud] { hud->ReloadWeapons(); });
    if (t.tutorial) t.tutorial->ReloadBtn = reload.gameObject();
}

void BuildControls(GameObject& parent, const MatchHudTargets& t, const HudArt& art, const Frame& f) {
    game::HudWidgets& m = *t.widgets;
    // Inside the in-game HUD, so nothing of it shows in the lobby or during the drop.
    GameObject& controls = Fill(parent, "ControlsUI");
    m.controls = controls;
    // On a desktop the keys and the mouse play; the sticks stay out of the way.
    GameObject& touch = Fill(controls, "Touch");
    touch.SetActive(f.handheld);
    // The sticks take the lower corners beside the weapon bar (above it when the screen
    // stands upright); each zone is where a thumb lands, the ring appears under it.
    const Vector2 zone = StickZone(f);
    const float zoneY = StickZoneY(f);
    const float base = StickRing(f);
    t.controls->moveStick = Stick(touch, "MoveStick", kBottomLeft, zone, {f.margin, zoneY}, base, art.stickBase, art.lookKnob);
    eng::Joystick& right = Stick(touch, "AimStick", kBottomRight, zone, {-f.margin, zoneY}, base, art.stickBase, art.lookKnob);
    t.controls->aimStick = right;
    m.aimKnob = right.handle->GetComponent<eng::Image>();
    m.lookKnob = art.lookKnob;
    m.shootKnob = art.shootKnob;
    // Above the aim stick, within the thumb's reach; hidden while auto-aim is off.
    t.controls->autoShoot = TextButton(touch, "AutoShoot", "FIRE", kBottomRight, {170, 170}, {-f.margin - 40, zoneY + zone.y + 20},
                                kDanger, art.frame);
    m.firingLight = TextButton(touch, "Firing", "", kBottomRight, {56, 56}, {-f.margin, zoneY + zone.y + 20}, kAccent, art.frame);
    m.firingLight->gameObject().SetActive(false);
    // The auto-aim warning only means something with auto-aim on, which a match leaves off.
    m.autoAimWarning = TextButton(touch, "LookEnemy", "!", kBottomRight, {80, 80}, {-f.margin - 230, zoneY + zone.y + 20},
                                kDanger, art.frame);
    m.autoAimWarning->gameObject().SetActive(false);
    m.enemyArrow = Node(controls, "EnemyArrow", kCentre, {80, 80}).transform();
    BuildWeaponBar(controls, t, art, f);
}

void BuildLobby(GameObject& root, const MatchHudTargets& t, const HudArt& art, const Frame& f) {
    GameObject& lobby = Fill(root, "LobbyUI");
    t.widgets->lobby = lobby;
    // Top centre and clear of the settings button: narrower where the button leaves room enough
    // at its left, under it where it does not (an upright screen).
    const Vector2 settings = SettingsAt(f);
    const float room = 2.0f * (f.w + settings.x - kSettingsSide - 16.0f - 0.5f * f.w);
    float widest = f.w - 2 * f.margin, top = f.margin;
    if (room >= 900.0f)
        widest = std::min(widest, room);
    else
        top = -settings.y + kSettingsSide + 12.0f;
    const float panelW = std::min(1560.0f, widest);
    const float cell = std::min(72.0f, (panelW - 40) / kLobbySlots);
    eng::Image& box = Panel(lobby, "Waiting", kTop, {panelW, 120 + cell + 22}, {0, -top}, kPanel, art.frame);
    Label(box.gameObject(), "Caption", "WAITING FOR PLAYERS", kTop, {panelW - 40, 70}, {0, -14}, f.portrait ? 38 : 44);
    eng::Text& mode = Label(box.gameObject(), "Mode", "", kTop, {panelW - 40, 50}, {0, -78}, 30, kAccent);
    GameObject& holder = Node(box.gameObject(), "Slots", kBottom, {kLobbySlots * cell, cell - 8}, {0, 22});
    for (int i = 0; i < kLobbySlots; ++i)
        Panel(holder, "Slot" + std::to_string(i), kLeft, {cell - 8, cell - 8}, {i * cell + 4, 0}, kInk, art.slot);

    game::PlayersLoading& fill = *t.lobby;
    fill.Holder = holder.transform();
    fill.ModeText = mode;

    // Once every slot is full the heading becomes the choice of a landing spot, with the
    // seconds left at its side, and the island below stays clear to click on.
    game::MCamera& cam = *t.camera;
    GameObject& countdown = Node(lobby, "Countdown", kCentre, {0, 0});
    countdown.GetComponent<eng::RectTransform>()->Stretch();
    cam.CountdownG = countdown;
    const float headW = std::min(1100.0f, widest);
    eng::Image& head = Panel(countdown, "Heading", kTop, {headW, 120}, {0, -top}, kPanel, art.frame);
    Label(head.gameObject(), "Caption", "CHOOSE WHERE YOU LAND", kLeft, {headW - 200, 120}, {36, 0},
          f.portrait ? 36 : 48, kInk, TextAnchor::MiddleLeft);
    cam.CounteDownText = Label(head.gameObject(), "Number", "", kRight, {160, 120}, {-30, 0}, 84, kAccent,
                               TextAnchor::MiddleRight);
    eng::Image& hint = Panel(countdown, "HintBox", kBottom, {std::min(1000.0f, f.w - 2 * f.margin), 70}, {0, f.margin},
                             kPanel, art.frame);
    Label(hint.gameObject(), "Hint", f.handheld ? "TAP THE MAP TO CHOOSE WHERE YOU LAND" : "CLICK THE MAP TO CHOOSE WHERE YOU LAND",
          kCentre, {std::min(1000.0f, f.w - 2 * f.margin), 70}, {0, 0}, f.portrait ? 26 : 32);
    countdown.SetActive(false);

    LobbyTitle& title = lobby.AddComponent<LobbyTitle>();
    title.Waiting = box.gameObject();
    title.Choosing = countdown;
}

// The player's match in five rows: right of the screen under the map on a wide screen, below
// the watched combatant (in the middle) on an upright one.
void BuildSummary(GameObject& root, GameObject& over, const MatchHudTargets& t, const HudArt& art, const Frame& f) {
    constexpr float kW = 440, kRow = 50, kTitle = 56;
    const Vector2 size{kW, kTitle + 5 * kRow + 16};
    eng::Image& box = f.portrait ? Panel(over, "Summary", kTop, size, {0, -(0.5f * f.h + 150)}, kPanel, art.frame)
                                 : Panel(over, "Summary", kTopRight, size, {-f.margin, -(f.margin + MapSide(f) + 24)},
                                         kPanel, art.frame);
    Label(box.gameObject(), "Title", "MATCH SUMMARY", kTop, {kW - 28, kTitle}, {0, -4}, 28, kAccent);
    MatchSummary& summary = root.AddComponent<MatchSummary>();
    summary.Match = t.parts.flow;
    summary.StormShow = t.widgets->inStorm;
    summary.StormWarn = t.storm->StormWarnObj;
    summary.StormMove = t.storm->StormMoveObj;
    eng::Ref<eng::Text>* values[] = {&summary.Place, &summary.Kills, &summary.Coins, &summary.Survived, &summary.Winner};
    const char* captions[] = {"PLACE", "ELIMINATIONS", "COINS", "TIME SURVIVED", "WINNER"};
    for (int i = 0; i < 5; ++i) {
        const float y = -(kTitle + i * kRow);
        GameObject& row = Node(box.gameObject(), captions[i], kTop, {kW - 28, kRow}, {0, y});
        Label(row, "Caption", captions[i], kLeft, {200, kRow}, {0, 0}, 22, Color(1, 1, 1, 0.75f), TextAnchor::MiddleLeft);
        *values[i] = Label(row, "Value", "", kRight, {220, kRow}, {0, 0}, 28, kInk, TextAnchor::MiddleRight);
    }
    // Under the summary, clear of the watched combatant in the middle of the screen.
    game::MatchFlow* flow = t.parts.flow;
    const Vector2 boxAt = box.gameObject().GetComponent<eng::RectTransform>()->anchoredPosition();
    const float buttonsY = boxAt.y - size.y - 20;
    const float left = f.portrait ? -0.5f * kW : boxAt.x - kW, right = left + 0.5f * kW + 8;
    const Vector2 anchor = f.portrait ? kTop : kTopRight;
    const Vector2 button{0.5f * kW - 8, 96};
    // Both are placed by their top right corner on a wide screen, by their top centre upright.
    const float shift = f.portrait ? 0.5f * button.x : button.x;
    TextButton(over, "Again", "PLAY AGAIN", anchor, button, {left + shift, buttonsY}, kAccent, art.frame)
        .onClick.AddListener([flow] { flow->RestartGame(); });
    TextButton(over, "Menu", "MENU", anchor, button, {right + shift, buttonsY}, Color(0.3f, 0.55f, 0.95f, 1), art.frame)
        .onClick.AddListener([flow] { flow->OpenMenu(); });
}

// While the game-over screen is up the watched combatant's kills still come down the feed. On
// a wide screen its panel (and the offer under it) takes the top centre, which the feed's rows
// reach into, and the summary and the storm panel leave it nowhere else to go: the feed comes
// down under them, on the left edge, with as many rows as reach down to the bottom margin, or
// to the player's bars where they share the rows' columns (a screen nearer square). Upright the
// feed already keeps clear of everything and stays.
void PlaceFeedForTheEnd(GameObject& over, const MatchHudTargets& t, const Frame& f) {
    const game::HudWidgets& m = *t.widgets;
    auto* feed = m.feed ? m.feed->gameObject().GetComponent<eng::RectTransform>() : nullptr;
    if (!feed) return;
    const Vector2 playing = feed->anchoredPosition();
    const int rows = m.feedRowsShown;
    Vector2 end = playing;
    int endRows = rows;
    float scale = 1.0f;
    if (!f.portrait) {
        // The rows a little smaller where they would reach the column of the offer, the storm
        // warning and the bars; where even that does not clear it (a screen nearer square),
        // they come under the offer and end above the column.
        const float column = 0.5f * (f.w - kCentreColumnW);
        scale = std::clamp((column - 16 - f.margin) / feed->sizeDelta.x, kEndFeedLeastScale, 1.0f);
        float top = -EndPanelY(f) + kEndPanelSize.y + 16, bottom = f.h - f.margin;
        if (f.margin + scale * feed->sizeDelta.x + 16 > column) {
            top += kEndOfferBelow;
            bottom = f.h - (ColumnTop(f) + kStormShowAbove + 16);
        }
        end = {f.margin, -top};
        endRows = std::min(FeedRowsBetween(0, (bottom - top) / scale), HolderRows(*feed));
    }
    // The screen is hidden once built, which puts the feed in its playing place.
    FeedPlace& place = over.AddComponent<FeedPlace>();
    place.Hud = t.parts.hud;
    place.Feed = m.feed;
    place.Banners = m.banners;
    place.Playing = playing;
    place.Over = end;
    place.RowsPlaying = rows;
    place.RowsOver = endRows;
    place.ScaleOver = scale;
}

void BuildEnd(GameObject& root, const MatchHudTargets& t, const HudArt& art, const Frame& f) {
    game::HudWidgets& m = *t.widgets;
    GameObject& alive = Fill(root, "NotDeadUI");
    m.stillIn = alive;
    GameObject& dead = Fill(root, "DeadUI");
    m.spectating = dead;
    Label(dead, "Spectating", "SPECTATING", kTop, {600, 50}, {0, SpectatingY(f)}, 34, kAccent);
    // The watched combatant's eliminations, said as theirs, beside their name and bars.
    // Upright there is no room beside them: above the name and the storm warning instead.
    const Vector2 theirsAt = f.portrait ? Vector2{0, ColumnTop(f) + 74} : Vector2{0.5f * kBarW + 150, HealthY(f)};
    eng::Image& theirs = Panel(dead, "TheirKills", kBottom, {260, kCounterH}, theirsAt, kPanel, art.frame);
    Label(theirs.gameObject(), "Caption", "THEIR KILLS", kLeft, {170, kCounterH}, {14, 0}, 22, Color(1, 1, 1, 0.8f),
          TextAnchor::MiddleLeft);
    m.watchedEliminationCount = Label(theirs.gameObject(), "Value", "0", kRight, {64, kCounterH}, {-14, 0}, 34, kInk,
                                  TextAnchor::MiddleRight);
    dead.SetActive(false);

    GameObject& over = Fill(root, "GameOverUI");
    m.gameOver = over;
    // Fail 1 darkens the screen behind the defeat panel (Fail 0).
    // A band across the top only: the watched combatant, its name and bars stay bright.
    eng::Image& dim = Panel(over, "Dim", kTop, {2 * std::max(f.w, f.h), 250 - EndPanelY(f)}, {0, 0}, Color(0, 0, 0, 0.35f));
    dim.raycastTarget = false;
    // High enough to leave the spectated combatant in the middle of the screen in view.
    eng::Image& defeat = Panel(over, "Defeat", kTop, kEndPanelSize, {0, EndPanelY(f)}, kPanel, art.frame);
    Label(defeat.gameObject(), "Caption", "ELIMINATED", kTop, {800, 90}, {0, -20}, 72, kDanger);
    m.placed = Label(defeat.gameObject(), "Placed", "", kBottom, {800, 90}, {0, 30}, 56, kInk);
    m.defeat = {defeat.gameObject(), dim.gameObject()};
    eng::Image& win = Panel(over, "Victory", kTop, kEndPanelSize, {0, EndPanelY(f)}, kPanel, art.frame);
    Label(win.gameObject(), "Caption", "VICTORY", kTop, {800, 120}, {0, -20}, 96, kAccent);
    Label(win.gameObject(), "Sub", "LAST TEAM STANDING", kBottom, {800, 70}, {0, 30}, 40, kInk);
    m.victory = win.gameObject();
    BuildVictoryEffects(win.gameObject(), m);
    BuildSummary(root, over, t, art, f);
    PlaceFeedForTheEnd(over, t, f);
    // The watched combatant's labels over the game-over screen's dimming.
    dead.transform().SetAsLastSibling();
    for (auto& f : m.defeat) f->SetActive(false);
    win.gameObject().SetActive(false);
    over.SetActive(false);
}

// The tutorial's card takes the top strip between the counters and the settings button, above
// the elimination banners (190 down); the storm's countdowns, which mean nothing while the
// storm stands still, make way for it. Upright the top is full: the card takes the banners'
// place under the kill feed's newest rows and the banners (two at most here, one a bot) come
// under it, still above the player in the middle.
void BuildTutorial(GameObject& root, const MatchHudTargets& t, const HudArt& art, const Frame& f) {
    TutorialPlace place;
    place.handheld = f.handheld;
    const float countersRight = f.margin + 3 * kCounterW + 2 * kCounterGap;
    const float settingsLeft = f.w - (f.margin + MapSide(f) + 16.0f + 96.0f);
    constexpr float kGap = 16, kBannersTop = 190;
    if (f.portrait) {
        auto* banners = t.widgets->banners ? t.widgets->banners->gameObject().GetComponent<eng::RectTransform>() : nullptr;
        const float top = banners ? banners->anchoredPosition().y : -kBannersTop;
        place.blockTop = {0, top};
        place.blockWidth = std::min(760.0f, f.w - 2 * f.margin);
        if (banners) banners->SetAnchoredPosition({banners->anchoredPosition().x, top - place.blockHeight - kGap});
    } else {
        place.blockTop = {0, -f.margin};
        place.blockWidth = std::min(760.0f, 2 * std::min(0.5f * f.w - countersRight, settingsLeft - 0.5f * f.w) - 2 * kGap);
        place.blockHeight = std::min(150.0f, kBannersTop - f.margin - 8);
    }
    place.stickZone = StickZone(f);
    place.stickZoneAt = {f.margin, StickZoneY(f)};
    game::Tutorial& tutorial = *t.tutorial;
    tutorial.SpecialBtns = {t.storm->StormWarnObj, t.storm->StormMoveObj};
    BuildTutorialHud(root, tutorial, *t.parts.flow, *t.widgets, art, place);
}

void BuildLoading(eng::Scene& scene, const MatchHudTargets& t, const HudArt& art) {
    // Above everything else.
    eng::Canvas& canvas = eng::CreateScreenCanvas(scene, "LoadingCanvas", 100);
    eng::Image& screen = Panel(canvas.gameObject(), "Loading", kCentre, {0, 0}, {0, 0}, Color(0.04f, 0.05f, 0.09f, 1));
    screen.gameObject().GetComponent<eng::RectTransform>()->Stretch();
    Label(screen.gameObject(), "Caption", "LOADING", kCentre, {800, 90}, {0, 60}, 64);
    t.parts.flow->SetLoadingScreen(screen.gameObject(),
                                   Bar(screen.gameObject(), "Progress", kCentre, {900, 36}, {0, -30}, kAccent, art.frame));
    screen.gameObject().SetActive(false);
}

}  // namespace

void BuildMatchHud(eng::Scene& scene, const MatchHudTargets& targets, const HudArt& art, bool handheld) {
    eng::Canvas& canvas = eng::CreateScreenCanvas(scene, "HUD");
    GameObject& root = canvas.gameObject();
    const Frame f = FrameFor(scene.engine().screen(), handheld);
    BuildInGame(root, targets, art, f);
    BuildControls(*targets.widgets->inGame, targets, art, f);
    BuildLobby(root, targets, art, f);
    BuildEnd(root, targets, art, f);
    if (targets.tutorial) BuildTutorial(root, targets, art, f);
    // The settings beside the map in the top right corner, over everything else of the HUD.
    // Upright, the counters take the whole top row and the map and the button come under it.
    BuildSettingsPanel(root, SettingsAt(f));
    AddFrameRateReadouts(root);
    BuildLoading(scene, targets, art);
}

}  // namespace content
