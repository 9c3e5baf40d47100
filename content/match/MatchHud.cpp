#include "content/match/MatchHud.h"

#include <string>

#include "content/match/FeedTemplates.h"
#include "content/menu/SettingsPanel.h"
#include "content/ui/HudKit.h"
#include "match/GameManager.h"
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

// A dark rounded box with a caption and a value beside it; returns the value label.
eng::Text& Counter(GameObject& parent, const char* name, const char* caption, Vector2 position, const HudArt& art) {
    eng::Image& box = Panel(parent, name, kTopLeft, {200, 64}, position, kPanel, art.frame);
    Label(box.gameObject(), "Caption", caption, kLeft, {110, 64}, {14, 0}, 22, Color(1, 1, 1, 0.7f),
          TextAnchor::MiddleLeft);
    return Label(box.gameObject(), "Value", "0", kRight, {84, 64}, {-14, 0}, 34, kInk, TextAnchor::MiddleRight);
}

void BuildInGame(GameObject& root, const MatchHudTargets& t, const HudArt& art) {
    game::GameManager& m = *t.manager;
    GameObject& ui = Fill(root, "InGameUI");
    m.InGameUI = ui;

    m.PlayerNoText = Counter(ui, "Alive", "ALIVE", {24, -24}, art);
    m.ElimsNoText = Counter(ui, "Kills", "KILLS", {236, -24}, art);
    m.TotalBonusCoinsText = Counter(ui, "Coins", "COINS", {448, -24}, art);

    GameObject& teams = Node(ui, "TeamNo", kTopLeft, {452, 64}, {24, -100});
    m.TeamNo = teams;
    m.PlayerTeamNo = Counter(teams, "Allies", "ALLIES", {0, 0}, art);
    m.EnemTeamNo = Counter(teams, "Enemies", "ENEMIES", {212, 0}, art);

    GameObject& points = Node(ui, "PointsTotal", kTopLeft, {452, 64}, {24, -176});
    m.PointsTotalObj = points;
    m.TotalPointsText = Counter(points, "Career", "POINTS", {0, 0}, art);
    m.PointsText = Counter(points, "Match", "MATCH", {212, 0}, art);

    // The storm's two countdowns share the top centre: one shows while it waits, one while it moves.
    game::StormCircle& s = *t.storm;
    eng::Image& warn = Panel(ui, "StormWarn", kTop, {480, 72}, {60, -24}, kPanel, art.frame);
    Panel(warn.gameObject(), "Icon", kLeft, {52, 52}, {14, 0}, kAccent, art.storm).raycastTarget = false;
    Label(warn.gameObject(), "Caption", "STORM CLOSES IN", kLeft, {280, 72}, {76, 0}, 26, kInk, TextAnchor::MiddleLeft);
    s.StormWarnObj = warn.gameObject();
    s.StormWarnText = Label(warn.gameObject(), "Time", "", kRight, {120, 72}, {-18, 0}, 36, kAccent,
                            TextAnchor::MiddleRight);
    eng::Image& move = Panel(ui, "StormMove", kTop, {480, 72}, {60, -24}, Color(0.35f, 0.05f, 0.25f, 0.8f), art.frame);
    Panel(move.gameObject(), "Icon", kLeft, {52, 52}, {14, 0}, kDanger, art.storm).raycastTarget = false;
    Label(move.gameObject(), "Caption", "STORM IS MOVING", kLeft, {280, 72}, {76, 0}, 26, kInk, TextAnchor::MiddleLeft);
    s.StormMoveObj = move.gameObject();
    s.StormMoveText = Label(move.gameObject(), "Time", "", kRight, {120, 72}, {-18, 0}, 36, kInk,
                            TextAnchor::MiddleRight);
    move.gameObject().SetActive(false);

    eng::Text& inStorm = Label(ui, "StormShow", "YOU ARE IN THE STORM", kTop, {800, 60}, {0, -110}, 40, kDanger);
    m.StormShow = inStorm.gameObject();
    inStorm.gameObject().SetActive(false);

    m.NameText = Label(ui, "Name", "", kBottom, {600, 44}, {0, 196}, 30);
    m.ShieldSlider = Bar(ui, "Shield", kBottom, {560, 30}, {0, 150}, kShieldBlue, art.frame);
    m.HealthSlider = Bar(ui, "Health", kBottom, {560, 40}, {0, 100}, kHealthGreen, art.frame);
    m.ShieldSlider->SetRange(0, 100);
    m.HealthSlider->SetRange(0, 100);
    m.HealthSlider->SetValue(100);

    eng::Image& flash = Panel(ui, "DamageFlash", kCentre, {0, 0}, {0, 0}, Color(0.9f, 0.05f, 0.05f, 0.28f));
    flash.gameObject().GetComponent<eng::RectTransform>()->Stretch();
    flash.raycastTarget = false;
    m.DamageUI = flash.gameObject();
    flash.gameObject().SetActive(false);

    BuildFeedHud(ui, m);
}

// One button per slot above the bars: the weapon's icon, its ammunition icon and count, the
// reload fill over it and a small drop button; and the reload button at the end of the row.
void BuildWeaponBar(GameObject& controls, const MatchHudTargets& t, const HudArt& art) {
    game::GameManager& m = *t.manager;
    constexpr int kSlots = 4;
    constexpr float kW = 170, kH = 96, kGap = 12;
    GameObject& bar = Node(controls, "WeaponBar", kBottom, {kSlots * (kW + kGap) + 110, kH}, {0, 244});
    game::GameManager* manager = t.manager;
    for (int i = 0; i < kSlots; ++i) {
        const Vector2 at{i * (kW + kGap), 0};
        eng::Button& slot = TextButton(bar, "Slot" + std::to_string(i), "", kBottomLeft, {kW, kH}, at, kPanel, art.frame);
        slot.onClick.AddListener([manager, i] { manager->ChangeWeapon(i); });
        m.WeaponBtns.emplace_back(slot);
        eng::Image& icon = Panel(slot.gameObject(), "Icon", kTop, {kW - 20, (kW - 20) / 2}, {0, -4}, kInk, art.slot);
        icon.raycastTarget = false;
        m.WeaponIcons.emplace_back(icon);
        eng::Image& type = Panel(slot.gameObject(), "AmmoType", kBottomLeft, {28, 28}, {8, 6}, kInk);
        type.raycastTarget = false;
        type.gameObject().SetActive(false);
        m.BulletType.emplace_back(type);
        m.AmmoText.emplace_back(Label(slot.gameObject(), "Ammo", "", kBottomRight, {120, 30}, {-8, 4}, 24, kInk,
                                      TextAnchor::MiddleRight));
        eng::Image& reload = Panel(slot.gameObject(), "Reload", kCentre, {kH - 10, kH - 10}, {0, 0},
                                   Color(1.0f, 0.85f, 0.25f, 0.55f), art.lookKnob);
        reload.type = eng::Image::Type::Filled;
        reload.SetFillAmount(0.0f);
        reload.raycastTarget = false;
        m.ReloadImg.emplace_back(reload);
        eng::Button& drop = TextButton(slot.gameObject(), "Drop", "X", kTopRight, {34, 34}, {6, 6}, kDanger, art.frame);
        drop.onClick.AddListener([manager, i] { manager->RemoveWeapon(i); });
        drop.gameObject().SetActive(false);
        m.RemoveBtns.emplace_back(drop.gameObject());
    }
    TextButton(bar, "ReloadButton", "R", kBottomLeft, {96, kH}, {kSlots * (kW + kGap), 0}, kAccent, art.frame)
        .onClick.AddListener([manager] { manager->ReloadWeapons(); });
}

void BuildControls(GameObject& root, const MatchHudTargets& t, const HudArt& art, bool handheld) {
    game::GameManager& m = *t.manager;
    GameObject& controls = Fill(root, "ControlsUI");
    m.ControlsUI = controls;
    // On a desktop the keys and the mouse play; the sticks stay out of the way.
    GameObject& touch = Fill(controls, "Touch");
    touch.SetActive(handheld);
    m.leftJoystick = Stick(touch, "MoveStick", kBottomLeft, {760, 620}, {0, 0}, 260, art.stickBase, art.lookKnob);
    eng::Joystick& right = Stick(touch, "AimStick", kBottomRight, {760, 620}, {0, 0}, 260, art.stickBase, art.lookKnob);
    m.rightJoystick = right;
    m.RightLookJoy = right.handle->GetComponent<eng::Image>();
    m.LookSprite = art.lookKnob;
    m.ShootSprite = art.shootKnob;
    m.AutoShootObj = TextButton(touch, "AutoShoot", "FIRE", kBottomRight, {170, 170}, {-300, 520}, kDanger, art.frame);
    m.ShootIndicator = TextButton(touch, "Firing", "", kBottomRight, {60, 60}, {-120, 560}, kAccent, art.frame);
    m.ShootIndicator->gameObject().SetActive(false);
    m.LookEnemyImg = TextButton(touch, "LookEnemy", "!", kBottomRight, {90, 90}, {-560, 560}, kDanger, art.frame);
    m.LookEnemyObj = Node(controls, "EnemyArrow", kCentre, {80, 80}).transform();
    BuildWeaponBar(controls, t, art);
}

void BuildLobby(GameObject& root, const MatchHudTargets& t, const HudArt& art, bool handheld) {
    GameObject& lobby = Fill(root, "LobbyUI");
    t.manager->LobbyUI = lobby;
    eng::Image& box = Panel(lobby, "Waiting", kTop, {1560, 250}, {0, -40}, kPanel, art.frame);
    Label(box.gameObject(), "Caption", "WAITING FOR PLAYERS", kTop, {1200, 70}, {0, -14}, 44);
    eng::Text& mode = Label(box.gameObject(), "Mode", "", kTop, {1200, 50}, {0, -78}, 30, kAccent);
    GameObject& holder = Node(box.gameObject(), "Slots", kBottom, {kLobbySlots * 72.0f, 64}, {0, 22});
    for (int i = 0; i < kLobbySlots; ++i)
        Panel(holder, "Slot" + std::to_string(i), kLeft, {64, 64}, {i * 72.0f + 4, 0}, kInk, art.slot);

    game::PlayersLoading& fill = *t.lobby;
    fill.Holder = holder.transform();
    fill.ModeText = mode;

    game::MCamera& cam = *t.camera;
    GameObject& countdown = Node(lobby, "Countdown", kCentre, {900, 400});
    cam.CountdownG = countdown;
    cam.CounteDownText = Label(countdown, "Number", "", kCentre, {400, 220}, {0, 40}, 180, kAccent);
    Label(countdown, "Hint", handheld ? "TAP THE MAP TO CHOOSE WHERE YOU LAND" : "CLICK THE MAP TO CHOOSE WHERE YOU LAND",
          kBottom, {900, 60}, {0, 0}, 32);
    countdown.SetActive(false);
}

void BuildEnd(GameObject& root, const MatchHudTargets& t, const HudArt& art) {
    game::GameManager& m = *t.manager;
    GameObject& alive = Fill(root, "NotDeadUI");
    m.NotDeadUI = alive;
    GameObject& dead = Fill(root, "DeadUI");
    m.DeadUI = dead;
    Label(dead, "Spectating", "SPECTATING", kTop, {600, 50}, {0, -190}, 30, Color(1, 1, 1, 0.8f));
    m.SpectateElimsNoText = Counter(dead, "TheirKills", "KILLS", {24, -252}, art);
    dead.SetActive(false);

    GameObject& over = Fill(root, "GameOverUI");
    m.GameOverUI = over;
    // Fail 1 darkens the screen behind the defeat panel (Fail 0).
    eng::Image& dim = Panel(over, "Dim", kCentre, {0, 0}, {0, 0}, Color(0, 0, 0, 0.45f));
    dim.gameObject().GetComponent<eng::RectTransform>()->Stretch();
    dim.raycastTarget = false;
    // High enough to leave the spectated combatant in the middle of the screen in view.
    eng::Image& defeat = Panel(over, "Defeat", kTop, {900, 230}, {0, -230}, kPanel, art.frame);
    Label(defeat.gameObject(), "Caption", "ELIMINATED", kTop, {800, 90}, {0, -20}, 72, kDanger);
    m.FailedText = Label(defeat.gameObject(), "Placed", "", kBottom, {800, 90}, {0, 30}, 56, kInk);
    m.Fail = {defeat.gameObject(), dim.gameObject()};
    eng::Image& win = Panel(over, "Victory", kTop, {900, 230}, {0, -230}, kPanel, art.frame);
    Label(win.gameObject(), "Caption", "VICTORY", kTop, {800, 120}, {0, -20}, 96, kAccent);
    Label(win.gameObject(), "Sub", "LAST TEAM STANDING", kBottom, {800, 70}, {0, 30}, 40, kInk);
    m.Victory = win.gameObject();
    BuildVictoryEffects(win.gameObject(), m);
    game::GameManager* manager = t.manager;
    TextButton(over, "Again", "PLAY AGAIN", kBottom, {360, 96}, {-200, 80}, kAccent, art.frame)
        .onClick.AddListener([manager] { manager->RestartGame(); });
    TextButton(over, "Menu", "MENU", kBottom, {360, 96}, {200, 80}, Color(0.3f, 0.55f, 0.95f, 1), art.frame)
        .onClick.AddListener([manager] { manager->OpenMenu(); });
    for (auto& f : m.Fail) f->SetActive(false);
    win.gameObject().SetActive(false);
    over.SetActive(false);
}

void BuildLoading(eng::Scene& scene, const MatchHudTargets& t, const HudArt& art) {
    // Above everything else.
    eng::Canvas& canvas = eng::CreateScreenCanvas(scene, "LoadingCanvas", 100);
    eng::Image& screen = Panel(canvas.gameObject(), "Loading", kCentre, {0, 0}, {0, 0}, Color(0.04f, 0.05f, 0.09f, 1));
    screen.gameObject().GetComponent<eng::RectTransform>()->Stretch();
    Label(screen.gameObject(), "Caption", "LOADING", kCentre, {800, 90}, {0, 60}, 64);
    t.manager->LoadSlider = Bar(screen.gameObject(), "Progress", kCentre, {900, 36}, {0, -30}, kAccent, art.frame);
    t.manager->LoadOj = screen.gameObject();
    screen.gameObject().SetActive(false);
}

}  // namespace

void BuildMatchHud(eng::Scene& scene, const MatchHudTargets& targets, const HudArt& art, bool handheld) {
    eng::Canvas& canvas = eng::CreateScreenCanvas(scene, "HUD");
    GameObject& root = canvas.gameObject();
    BuildInGame(root, targets, art);
    BuildControls(root, targets, art, handheld);
    BuildLobby(root, targets, art, handheld);
    BuildEnd(root, targets, art);
    // The settings in the top right corner, over everything else of the HUD.
    BuildSettingsPanel(root);
    BuildLoading(scene, targets, art);
}

}  // namespace content
