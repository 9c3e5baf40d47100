// The match as a player meets it: where the HUD sits at a desktop's, a wide phone's and an
// upright phone's size, how big and how central the character stands, what fades between
// the camera and the player, what the map marks, and (drawn with a GPU through SDL's
// offscreen driver) that the drop keeps the ground in view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "weapons/AmmoTypes.h"
#include "combatants/Player.h"
#include "content/Content.h"
#include "content/match/HitMarker.h"
#include "content/loot/LootTemplates.h"
#include "content/match/LootLabels.h"
#include "content/weapons/WeaponKinds.h"
#include "content/weapons/WeaponTemplates.h"
#include "content/match/Minimap.h"
#include "loot/Collectible.h"
#include "match/MatchParts.h"
#include "match/KillTab.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/app/Application.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "presentation/MCamera.h"
#include "storm/StormCircle.h"
#include "weapons/Weapon.h"
#include "content/Content.h"
#include "save/SaveKeys.h"
#include "tests/support/OffscreenEngine.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace eng;

game::MatchFlow* Flow(Scene& s) {
    GameObject* c = s.FindWithTag("GameController");
    return c ? c->GetComponent<game::MatchFlow>() : nullptr;
}

game::MatchHud& HudOf(const game::MatchFlow& match) { return *match.GetComponent<game::MatchHud>(); }

void Prepare(PrefStore& prefs, int mode, bool tutorial = false) {
    Set(prefs, game::kTutorial, tutorial ? 0 : 1);
    Set(prefs, game::kGameMode, mode);
    Set(prefs, game::kPlayerName, "Me");
}

// A headless match at a given screen, played until the human stands on the ground.
struct Match {
    testsupport::TestEngine t{5};
    game::MatchFlow* match = nullptr;

    Match(int width, int height, bool handheld, int mode = 0, bool tutorial = false) {
        t.engine().screen().width = width;
        t.engine().screen().height = height;
        t.engine().screen().deviceType = handheld ? DeviceType::Handheld : DeviceType::Desktop;
        Prepare(t.prefs(), mode, tutorial);
        content::InstallServices(t.engine());
        if (!t.engine().scenes().LoadNow(1)) throw std::runtime_error("the scene did not load");
        match = Flow(t.scene());
    }
    void Land() {
        for (int i = 0; i < 30 * 90 && !(match->Followed() && match->Followed()->Landed); ++i) t.Step();
        ASSERT_TRUE(match->Followed() && match->Followed()->Landed);
        t.Step();
    }
    game::Player& me() { return *match->Followed(); }
    game::MCamera& cam() { return *match->CameraRig(); }
    Camera& eye() { return *Camera::main(t.scene()); }
    void Put(game::Player& p, Vector3 at) {
        CharacterController* mover = p.GetComponent<CharacterController>();
        mover->SetEnabled(false);
        p.transform().SetPosition(at);
        mover->SetEnabled(true);
    }
};

// A piece of the HUD by its path under the HUD's canvas (switched off or not).
GameObject& Hud(Scene& s, std::string_view path) {
    GameObject* canvas = s.Find("HUD");
    Transform* t = canvas ? canvas->transform().Find(path) : nullptr;
    if (!t) throw std::runtime_error("no " + std::string(path) + " in the HUD");
    return t->gameObject();
}

// Lays the canvases out as a watched frame does: nobody watches a test's frames, and an
// unwatched frame keeps the last layout (a grid's new rows all stand at its first place).
void LayOut(Scene& s) { s.engine().Service<UiSystem>().Raycast({0, 0}); }

std::vector<GameObject*> FeedRowsUp(game::MatchFlow& match) {
    std::vector<GameObject*> shown;
    for (Transform* row : HudOf(match).Feed()->children())
        if (row->gameObject().activeSelf()) shown.push_back(&row->gameObject());
    return shown;
}

struct ScreenRect {
    std::string name;
    Vector2 min, max;
};

ScreenRect RectOf(GameObject& go, std::string name) {
    Vector3 c[4];
    go.GetComponent<RectTransform>()->GetWorldCorners(c);
    return {std::move(name), {c[0].x, c[0].y}, {c[2].x, c[2].y}};
}

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The HUD's pieces that a player sees at once in a match.
std::vector<ScreenRect> InGameRects(Scene& s, bool handheld) {
    std::vector<ScreenRect> out;
    for (const char* name : {"Alive", "Kills", "Coins", "TeamNo", "PointsTotal", "StormWarn", "StormShow", "Name",
                             "Shield", "Health", "Minimap", "ControlsUI/WeaponBar", "KillFeed", "Banners"})
        out.push_back(RectOf(Hud(s, std::string("InGameUI/") + name), name));
    // As many of the feed's rows (46 high, 8 apart, room for six) as it shows at once.
    ScreenRect& feed = out[out.size() - 2];
    const int rows = HudOf(*Flow(s)).FeedRowsShown();
    feed.min.y = feed.max.y - (rows * 54 - 8) * (feed.max.y - feed.min.y) / (6 * 54);
    out.push_back(RectOf(Hud(s, "InGameUI/ShotButton"), "ShotButton"));
    if (handheld)
        for (const char* stick : {"MoveStick/Base", "AimStick/Base"})
            out.push_back(RectOf(Hud(s, std::string("InGameUI/ControlsUI/Touch/") + stick), stick));
    return out;
}

struct Size {
    int w, h;
    bool handheld;
};
constexpr Size kSizes[] = {{1280, 720, false}, {2400, 1080, true}, {1080, 2400, true}};

std::ostream& operator<<(std::ostream& out, const ScreenRect& r) {
    return out << r.name << " (" << r.min.x << ", " << r.min.y << ")-(" << r.max.x << ", " << r.max.y << ")";
}

// Every rectangle on the screen of size z, none over another.
void ExpectApartAndOnScreen(const std::vector<ScreenRect>& rects, const Size& z) {
    for (size_t i = 0; i < rects.size(); ++i) {
        const ScreenRect& a = rects[i];
        EXPECT_GE(a.min.x, 0.0f) << a;
        EXPECT_GE(a.min.y, 0.0f) << a;
        EXPECT_LE(a.max.x, static_cast<float>(z.w)) << a;
        EXPECT_LE(a.max.y, static_cast<float>(z.h)) << a;
        for (size_t j = i + 1; j < rects.size(); ++j) EXPECT_FALSE(Overlap(a, rects[j])) << a << " and " << rects[j];
    }
}

// A piece of the screen that shows over the HUD: on the screen, and over none of `hud`.
void ExpectClearOf(const ScreenRect& piece, const std::vector<ScreenRect>& hud, const Size& z) {
    std::vector<ScreenRect> alone{piece};
    ExpectApartAndOnScreen(alone, z);
    for (const ScreenRect& r : hud) EXPECT_FALSE(Overlap(piece, r)) << piece << " and " << r;
}

TEST(MatchHudLayout, NoPieceOverlapsAnotherAndAllStayOnScreenAtTheThreeSizes) {
    for (const Size& z : kSizes) {
        SCOPED_TRACE(std::to_string(z.w) + "x" + std::to_string(z.h));
        Match m(z.w, z.h, z.handheld);
        m.t.Step();
        const std::vector<ScreenRect> rects = InGameRects(m.t.scene(), z.handheld);
        ExpectApartAndOnScreen(rects, z);
        // Each stick's touch zone, unseen, keeps clear of all but its own ring: a thumb landing
        // anywhere in it brings the ring up under the thumb, and never under the feed's rows.
        if (z.handheld)
            for (const char* stick : {"MoveStick", "AimStick"}) {
                std::vector<ScreenRect> others;
                for (const ScreenRect& r : rects)
                    if (r.name != std::string(stick) + "/Base") others.push_back(r);
                ExpectClearOf(RectOf(Hud(m.t.scene(), std::string("InGameUI/ControlsUI/Touch/") + stick), stick), others, z);
            }
        // The weapon bar lies along the bottom edge, the map in the top right corner.
        const ScreenRect bar = RectOf(Hud(m.t.scene(), "InGameUI/ControlsUI/WeaponBar"), "bar");
        EXPECT_LT(bar.min.y, 0.06f * z.h);
        const ScreenRect map = RectOf(Hud(m.t.scene(), "InGameUI/Minimap"), "map");
        EXPECT_GT(map.max.x, 0.9f * z.w);
        EXPECT_GT(map.max.y, 0.9f * z.h);
    }
}

// A burst of eliminations fills the feed: it shows as many rows as its place has room for
// (on a wide phone the move stick's ring is under it), the newest last, and every row shown
// stays clear of the rest of the HUD.
TEST(MatchHudLayout, ABurstOfEliminationsKeepsTheFeedToItsRoomAtTheThreeSizes) {
    for (const Size& z : kSizes) {
        SCOPED_TRACE(std::to_string(z.w) + "x" + std::to_string(z.h));
        Match m(z.w, z.h, z.handheld);
        m.Land();
        Scene& s = m.t.scene();
        EXPECT_GE(HudOf(*m.match).FeedRowsShown(), 3) << "a feed that shows hardly anything";
        for (int i = 0; i < 9; ++i) {
            HudOf(*m.match).AddFeedRow("K" + std::to_string(i), "E" + std::to_string(i), 0, {}, 1);
            if (i % 3 == 2) m.t.Step();
        }
        m.t.Step();
        LayOut(s);
        std::vector<ScreenRect> hud;
        for (const ScreenRect& r : InGameRects(s, z.handheld))
            if (r.name != "KillFeed") hud.push_back(r);
        std::vector<GameObject*> shown;
        for (Transform* row : HudOf(*m.match).Feed()->children())
            if (row->gameObject().activeSelf()) shown.push_back(&row->gameObject());
        ASSERT_EQ(static_cast<int>(shown.size()), HudOf(*m.match).FeedRowsShown());
        EXPECT_EQ(shown.back()->GetComponent<game::KillTab>()->KillerText->text(), "K8");
        for (GameObject* row : shown) ExpectClearOf(RectOf(*row, "row"), hud, z);
    }
}

// A feed row is never a target for a touch: one landing on a row over the move stick's zone
// (drawn over the sticks, whatever the drawing order) still takes the stick.
TEST(MatchHudLayout, ATouchOnAFeedRowOverTheMoveSticksZoneStillMovesTheStick) {
    Match m(2400, 1080, true);
    m.Land();
    Scene& s = m.t.scene();
    HudOf(*m.match).AddFeedRow("Killer", "Eliminated", 0, {}, 1);
    GameObject& zone = Hud(s, "InGameUI/ControlsUI/Touch/MoveStick");
    Transform& holder = *HudOf(*m.match).Feed();
    holder.SetAsLastSibling();
    RectTransform& feed = *holder.gameObject().GetComponent<RectTransform>();
    const ScreenRect z = RectOf(zone, "zone"), before = RectOf(*FeedRowsUp(*m.match).back(), "row");
    // The row's middle onto the zone's.
    const float scale = (z.max.x - z.min.x) / zone.GetComponent<RectTransform>()->sizeDelta.x;
    feed.SetAnchoredPosition(feed.anchoredPosition() + (0.5f * (z.min + z.max - before.min - before.max)) / scale);
    m.t.Step();
    LayOut(s);
    const ScreenRect row = RectOf(*FeedRowsUp(*m.match).back(), "row");
    Input& input = m.t.engine().Service<Input>();
    // On the killer's chip, the weapon's icon and the eliminated's chip.
    for (float along : {0.2f, 0.5f, 0.8f}) {
        const Vector2 at{row.min.x + along * (row.max.x - row.min.x), 0.5f * (row.min.y + row.max.y)};
        ASSERT_TRUE(Overlap({"at", at, at + Vector2(1)}, z)) << row << " " << z;
        input.FingerDown(1, at);
        m.t.Step();
        input.FingerMove(1, at + Vector2(100, 0));
        m.t.Step();
        EXPECT_GT(Hud(m.t.scene(), "InGameUI/ControlsUI/Touch/MoveStick").GetComponent<Joystick>()->Horizontal(), 0.3f) << along;
        input.FingerUp(1, at + Vector2(100, 0));
        m.t.Step();
    }
}

TEST(MatchHudLayout, TheLobbysPanelsKeepClearOfTheSettingsButtonAtTheThreeSizes) {
    for (const Size& z : kSizes) {
        SCOPED_TRACE(std::to_string(z.w) + "x" + std::to_string(z.h));
        Match m(z.w, z.h, z.handheld);
        m.t.Step();
        std::vector<ScreenRect> waiting, choosing;
        for (auto* list : {&waiting, &choosing}) list->push_back(RectOf(Hud(m.t.scene(), "SettingsButton"), "settings"));
        waiting.push_back(RectOf(Hud(m.t.scene(), "LobbyUI/Waiting"), "waiting"));
        choosing.push_back(RectOf(Hud(m.t.scene(), "LobbyUI/Countdown/Heading"), "heading"));
        choosing.push_back(RectOf(Hud(m.t.scene(), "LobbyUI/Countdown/HintBox"), "hint"));
        ExpectApartAndOnScreen(waiting, z);
        ExpectApartAndOnScreen(choosing, z);
    }
}

TEST(MatchHudLayout, TheControlsAppearOnlyOnceThePlayerHasLanded) {
    Match m(2400, 1080, true);
    GameObject& bar = Hud(m.t.scene(), "InGameUI/ControlsUI/WeaponBar");
    GameObject& stick = Hud(m.t.scene(), "InGameUI/ControlsUI/Touch/MoveStick");
    m.t.Step(5);
    EXPECT_FALSE(bar.activeInHierarchy());
    EXPECT_FALSE(stick.activeInHierarchy());
    EXPECT_EQ(Camera::main(m.t.scene()), nullptr) << "under the lobby camera the follow camera draws nothing";
    for (int i = 0; i < 30 * 60 && !m.match->MatchStarted(); ++i) m.t.Step();
    m.t.Step(10);  // falling
    EXPECT_NE(Camera::main(m.t.scene()), nullptr);
    EXPECT_FALSE(bar.activeInHierarchy());
    m.Land();
    EXPECT_TRUE(bar.activeInHierarchy());
    EXPECT_TRUE(stick.activeInHierarchy());
    EXPECT_FALSE(Hud(m.t.scene(), "InGameUI/ControlsUI/Touch/LookEnemy").activeInHierarchy());
}

TEST(MatchCamera, WalkingTheCharacterStandsATenthOfTheScreenHighNearTheMiddle) {
    Match m(1280, 720, false);
    m.Land();
    Input& input = m.t.engine().Service<Input>();
    // Walk right and then up, with the mouse held off to one side.
    input.MoveMouse({1100, 500});
    for (KeyCode key : {KeyCode::D, KeyCode::W}) {
        input.PressKey(key);
        for (int i = 0; i < 45; ++i) {
            m.t.Step();
            const Vector3 feet = m.me().transform().position();
            const Vector3 a = m.eye().WorldToScreenPoint(feet);
            const Vector3 b = m.eye().WorldToScreenPoint(feet + Vector3(0, 1.8f, 0));
            const Vector3 chest = m.eye().WorldToScreenPoint(feet + Vector3(0, 1.1f, 0));
            const float tall = (b.y - a.y) / 720.0f;
            EXPECT_GT(tall, 0.08f);
            EXPECT_LT(tall, 0.14f);
            EXPECT_LT(glm::length(Vector2(chest) - Vector2(640, 360)) / 720.0f, 0.06f);
        }
        input.ReleaseKey(key);
    }
    EXPECT_GT(glm::length(m.me().transform().position()), 0.0f);
}

TEST(MatchCamera, TheMouseOnACombatantsChestTurnsTheBodyStraightAtIt) {
    Match m(1280, 720, false);
    m.Land();
    const Vector3 at{20.0f, 0.0f, 20.0f};
    m.Put(m.me(), at);
    m.cam().StartGame();
    m.t.Step();
    Input& input = m.t.engine().Service<Input>();
    // Targets off to the side, near and far: under a slanted camera a point on the ground
    // behind the cursor lies off the line to them.
    for (const Vector3& off : {Vector3(5, 0, 3), Vector3(-4, 0, 6), Vector3(7, 0, -2)}) {
        const Vector3 chest = at + off + Vector3(0, 1.2f, 0);
        input.MoveMouse(Vector2(m.eye().WorldToScreenPoint(chest)));
        m.t.Step();
        const Vector3 f = m.me().transform().forward();
        const float want = glm::degrees(std::atan2(off.x, off.z));
        const float have = glm::degrees(std::atan2(f.x, f.z));
        EXPECT_NEAR(DeltaAngle(have, want), 0.0f, 1.5f) << off.x << "," << off.z;
    }
}

MeshRenderer& Block(Scene& s, const char* name, Vector3 at, Vector3 size) {
    GameObject& go = s.CreateObject(name);
    go.transform().SetPosition(at);
    go.transform().SetLocalScale(size);
    auto own = std::make_shared<Material>(std::string(name) + "Paint", Color(0.8f, 0.3f, 0.2f, 1.0f));
    MeshRenderer& r = go.AddComponent<MeshRenderer>(Primitives::Box(), own);
    go.AddComponent<BoxCollider>();
    return r;
}

TEST(MatchCamera, EveryBlockBetweenCameraAndPlayerFadesSoftlyAndComesBackWhenClear) {
    Match m(1280, 720, false);
    m.Land();
    const Vector3 at{20.0f, 0.0f, 20.0f};
    m.Put(m.me(), at);
    m.cam().StartGame();  // the rig jumps to the player
    m.t.Step();
    Scene& s = m.t.scene();
    // A wall in front of the camera and a roof over the player's head, as beside a house.
    MeshRenderer& wall = Block(s, "Wall", at + Vector3(0, 1.5f, -1.2f), {6, 3, 0.3f});
    MeshRenderer& roof = Block(s, "Roof", at + Vector3(0, 3.6f, 0), {6, 0.3f, 6});
    MeshRenderer& aside = Block(s, "Aside", at + Vector3(8, 1.5f, 0), {1, 3, 1});
    const MaterialPtr wallPaint = wall.sharedMaterial, roofPaint = roof.sharedMaterial;
    game::MCamera& cam = m.cam();

    m.t.Step();
    // Softly: a frame in, both have started to fade and neither is gone.
    for (MeshRenderer* r : {&wall, &roof}) {
        const float a = cam.Opacity(r->gameObject());
        EXPECT_LT(a, 1.0f) << r->gameObject().name;
        EXPECT_GT(a, 0.5f) << r->gameObject().name;
        EXPECT_NE(r->sharedMaterial, wallPaint);
        EXPECT_TRUE(r->sharedMaterial->transparent());
    }
    m.t.Step(30);
    EXPECT_NEAR(cam.Opacity(wall.gameObject()), cam.TranspMat->color.a, 1e-4f);
    EXPECT_NEAR(cam.Opacity(roof.gameObject()), cam.TranspMat->color.a, 1e-4f);
    EXPECT_NEAR(wall.sharedMaterial->color.a, cam.TranspMat->color.a, 1e-4f);
    EXPECT_EQ(cam.Opacity(aside.gameObject()), 1.0f) << "not in the way";
    EXPECT_TRUE(cam.HitObj) << "the nearest one is recorded";

    // Out from under them: they come back, and keep their own paint.
    m.Put(m.me(), at + Vector3(-30, 0, 0));
    m.t.Step(45);
    EXPECT_EQ(cam.Opacity(wall.gameObject()), 1.0f);
    EXPECT_EQ(wall.sharedMaterial, wallPaint);
    EXPECT_EQ(roof.sharedMaterial, roofPaint);
    EXPECT_FALSE(cam.HitObj);
}

TEST(MatchCamera, ACombatantInTheWayNeverFades) {
    Match m(1280, 720, false, 2);
    m.Land();
    const Vector3 at{20.0f, 0.0f, 20.0f};
    m.Put(m.me(), at);
    game::Player* other = nullptr;
    for (const Ref<game::Player>& p : m.match->Roster())
        if (p.Get() != &m.me()) other = p.Get();
    ASSERT_TRUE(other);
    // The other combatant stands in the line of sight to the waist, the wall in the one to the head.
    m.Put(*other, at + Vector3(0, 0, -0.8f));
    MeshRenderer& wall = Block(m.t.scene(), "Wall", at + Vector3(0, 2.0f, -1.6f), {6, 4, 0.3f});
    m.cam().StartGame();
    m.t.Step(20);
    EXPECT_LT(m.cam().Opacity(wall.gameObject()), 1.0f) << "what stands behind the other combatant still fades";
    std::vector<MeshRenderer*> parts;
    other->gameObject().GetComponentsInChildren<MeshRenderer>(parts);
    for (MeshRenderer* r : parts) EXPECT_EQ(m.cam().Opacity(r->gameObject()), 1.0f);
}

TEST(MatchHudLayout, TheDamageFlashIsAShortGlowAndNoneWhileWatchingSomeoneElse) {
    Match m(1280, 720, false);
    m.Land();
    GameObject& flash = Hud(m.t.scene(), "InGameUI/DamageFlash");
    const Image& glow = *flash.GetComponent<Image>();
    HudOf(*m.match).FlashDamage();
    m.t.Step();
    ASSERT_TRUE(flash.activeInHierarchy());
    EXPECT_GT(glow.color.a, 0.5f);
    // Clear in the middle of the screen, at the edges only.
    ASSERT_TRUE(glow.sprite);
    const Texture& t = *glow.sprite.texture;
    EXPECT_EQ(t.pixels()[(static_cast<size_t>(t.height() / 2) * t.width() + t.width() / 2) * 4 + 3], 0);
    EXPECT_GT(t.pixels()[3], 200);
    m.t.Step(15);  // half a second: gone, though the flash's second is not over
    EXPECT_EQ(glow.color.a, 0.0f);
    m.t.Step(20);
    EXPECT_FALSE(flash.activeSelf());

    // Watching a bot: its hits flash nothing.
    // The human falls to a bot, and the camera moves on to it.
    for (const Ref<game::Player>& p : m.match->Roster())
        if (p->IsNpc) {
            game::Elimination out;
            out.eliminated = &m.me();
            out.by = p.Get();
            m.match->GetComponent<game::Roster>()->FollowAfter(out);
            break;
        }
    ASSERT_TRUE(m.me().IsNpc);
    HudOf(*m.match).FlashDamage();
    m.t.Step();
    EXPECT_FALSE(flash.activeSelf());
}

TEST(MatchHudLayout, TheWeaponBarReadsTheHeldSlotItsMagazineItsReloadAndAnEmptiedSlot) {
    Match m(1280, 720, false);
    m.Land();
    game::Player& me = m.me();
    Scene& s = m.t.scene();
    game::Weapon* gun = nullptr;
    for (const Ref<game::Weapon>& w : m.match->WeaponsInPlay())
        if (w && !w->Consumable && !w->Engaged && w->AmmoType >= 0) gun = w.Get();
    ASSERT_NE(gun, nullptr);
    gun->Engage(me.transform());
    m.t.Step(2);
    const Text& count = *Hud(s, "InGameUI/ControlsUI/WeaponBar/Slot0/Ammo").GetComponent<Text>();
    const Text& cue = *Hud(s, "InGameUI/ControlsUI/AmmoCue").GetComponent<Text>();
    EXPECT_TRUE(Hud(s, "InGameUI/ControlsUI/WeaponBar/Held0").activeInHierarchy());
    EXPECT_FALSE(Hud(s, "InGameUI/ControlsUI/WeaponBar/Held1").activeInHierarchy()) << "an empty slot is never held";
    EXPECT_NE(count.text(), "");
    EXPECT_EQ(cue.text(), "");

    // Magazine and pockets empty: the count turns red and the bar says so.
    const int type = gun->AmmoType;
    gun->Bullets = 0;
    me.Ammo[type] = 0;
    HudOf(*m.match).RefreshWeaponDetails();
    m.t.Step();
    EXPECT_EQ(cue.text(), "NO AMMO");
    EXPECT_GT(count.color.r, 0.8f);
    EXPECT_LT(count.color.g, 0.5f);
    // Rounds in the pocket: the reload runs, its fill grows over the slot, and then all is clear.
    me.Ammo[type] = 60;
    m.t.Step(3);
    EXPECT_EQ(cue.text(), "RELOADING");
    EXPECT_GT(Hud(s, "InGameUI/ControlsUI/WeaponBar/Slot0/Reload").GetComponent<Image>()->fillAmount(), 0.0f);
    EXPECT_GE(Hud(s, "InGameUI/ControlsUI/WeaponBar/Slot0/Reload").GetComponent<Image>()->color.a, 0.8f) << "the fill is drawn strongly";
    for (int i = 0; i < 30 * 5 && gun->Bullets <= 0; ++i) m.t.Step();
    m.t.Step();
    EXPECT_GT(gun->Bullets, 0);
    EXPECT_EQ(cue.text(), "");
    EXPECT_EQ(count.color.g, 1.0f);

    // Dropped: the slot shows no count of the gun it held, nor the frame.
    me.RemoveWeapon(0);
    m.t.Step();
    EXPECT_EQ(count.text(), "");
    EXPECT_FALSE(Hud(s, "InGameUI/ControlsUI/WeaponBar/Held0").activeInHierarchy());
}

TEST(MatchHudLayout, AHitMarkerFlashesOverWhomTheFollowedCombatantHitsAndOnlyThen) {
    Match m(1280, 720, false);
    m.Land();
    GameObject& markObj = Hud(m.t.scene(), "InGameUI/HitMarker");
    const Image& mark = *markObj.GetComponent<Image>();
    const content::HitMarker& marker = *markObj.GetComponent<content::HitMarker>();
    std::vector<game::Player*> bots;
    for (const Ref<game::Player>& p : m.match->Roster())
        if (p && p->IsNpc) bots.push_back(p.Get());
    ASSERT_GE(bots.size(), 2u);
    game::Player& target = *bots[0];
    m.t.Step();
    EXPECT_EQ(mark.color.a, 0.0f);

    // Someone else's hit: nothing.
    target.KilledBy = bots[1];
    target.Damage(5.0f, false);
    m.t.Step();
    EXPECT_EQ(mark.color.a, 0.0f);

    // The followed combatant's hit: a white mark over the target, gone in half a second.
    target.KilledBy = &m.me();
    target.Damage(5.0f, false);
    m.t.Step();
    EXPECT_GT(mark.color.a, 0.7f);
    EXPECT_FALSE(marker.LastWasKill());
    const Vector3 at = m.eye().WorldToScreenPoint(target.transform().position() + Vector3{0, 1.2f, 0});
    EXPECT_NEAR(markObj.transform().position().x, at.x, 2.0f);
    EXPECT_NEAR(markObj.transform().position().y, at.y, 2.0f);
    m.t.Step(15);
    EXPECT_EQ(mark.color.a, 0.0f);

    // The shot that eliminates: the mark in red.
    target.KilledBy = &m.me();
    target.Damage(1000.0f, false);
    m.t.Step();
    EXPECT_TRUE(target.IsDead);
    EXPECT_GT(mark.color.a, 0.7f);
    EXPECT_TRUE(marker.LastWasKill());
    EXPECT_LT(mark.color.g, 0.5f);
}

// Eliminates `who` as a shot from `by` would.
void Eliminate(game::Player& who, game::Player& by) {
    who.KilledBy = &by;
    who.Damage(10000.0f, false);
}

std::string ValueOf(Scene& s, const char* row) {
    return Hud(s, std::string("GameOverUI/Summary/") + row + "/Value").GetComponent<Text>()->text();
}

TEST(MatchGameOver, TheSummaryTellsThePlayersMatchAndTheStormGoesQuietAtTheEnd) {
    Match m(1280, 720, false);
    m.Land();
    Scene& s = m.t.scene();
    game::Player& me = m.me();
    std::vector<game::Player*> bots;
    for (const Ref<game::Player>& p : m.match->Roster())
        if (p && p->IsNpc) bots.push_back(p.Get());
    ASSERT_GE(bots.size(), 3u);
    m.t.Step(60);
    me.Eliminated = 2;
    const size_t standing = m.match->Roster().size();
    Eliminate(me, *bots[0]);
    for (int i = 0; i < 30 * 5 && !Hud(s, "GameOverUI").activeSelf(); ++i) m.t.Step();
    m.t.Step();
    ASSERT_TRUE(Hud(s, "GameOverUI/Summary").activeInHierarchy());
    // Solo: every combatant still standing is a team; the player's place is one after them.
    EXPECT_EQ(ValueOf(s, "PLACE"), "#" + std::to_string(standing));
    EXPECT_EQ(ValueOf(s, "ELIMINATIONS"), "2");
    EXPECT_EQ(ValueOf(s, "COINS"), std::to_string(m.match->GetComponent<game::Rewards>()->MatchCoins()));
    const std::string survived = ValueOf(s, "TIME SURVIVED");
    ASSERT_EQ(survived.size(), 4u) << survived;
    const int seconds = (survived[0] - '0') * 60 + std::stoi(survived.substr(2));
    EXPECT_GE(seconds, 2);  // the drop and two seconds on the ground at least
    EXPECT_LT(seconds, 120);
    EXPECT_EQ(ValueOf(s, "WINNER"), std::to_string(m.match->Roster().size()) + " STILL IN");
    // The watched combatant's kills say whose they are.
    EXPECT_TRUE(Hud(s, "DeadUI/TheirKills/Caption").activeInHierarchy());
    EXPECT_EQ(Hud(s, "DeadUI/TheirKills/Caption").GetComponent<Text>()->text(), "THEIR KILLS");

    // Everyone but one falls: the winner is named, the storm's texts are gone, the summary stays.
    game::Player* last = bots.back();
    for (int round = 0; round < 3; ++round)
        for (const Ref<game::Player>& p : std::vector<Ref<game::Player>>(m.match->Roster()))
            if (p && p.Get() != last) Eliminate(*p, *last);
    Hud(s, "InGameUI/StormShow").SetActive(true);
    for (int i = 0; i < 30 * 3 && !m.match->Over(); ++i) m.t.Step();
    ASSERT_TRUE(m.match->Over());
    m.t.Step(2);
    EXPECT_EQ(ValueOf(s, "WINNER"), last->name());
    EXPECT_EQ(ValueOf(s, "PLACE"), "#" + std::to_string(standing));
    EXPECT_FALSE(Hud(s, "InGameUI/StormShow").activeSelf());
    EXPECT_FALSE(Hud(s, "InGameUI/StormWarn").activeSelf());
    EXPECT_FALSE(Hud(s, "InGameUI/StormMove").activeSelf());
}

// While someone is watched the feed keeps coming: a burst of eliminations fills it, and every
// row it shows stays clear of the defeat and victory panels, the summary and its buttons and
// the rest of the screen; when the screen goes the feed is back in its place and its room.
TEST(MatchGameOver, TheSummaryTheWatchedCombatantsPiecesAndTheFeedNeitherOverlapNorLeaveTheScreen) {
    for (const Size& z : kSizes) {
        SCOPED_TRACE(std::to_string(z.w) + "x" + std::to_string(z.h));
        Match m(z.w, z.h, z.handheld);
        Scene& s = m.t.scene();
        m.Land();
        RectTransform& feed = *HudOf(*m.match).Feed()->gameObject().GetComponent<RectTransform>();
        const Vector2 playingAt = feed.anchoredPosition();
        const int playingRows = HudOf(*m.match).FeedRowsShown();
        game::Player* bot = nullptr;
        for (const Ref<game::Player>& p : m.match->Roster())
            if (p && p->IsNpc) bot = p.Get();
        ASSERT_NE(bot, nullptr);
        Eliminate(m.me(), *bot);
        for (int i = 0; i < 30 * 5 && !Hud(s, "GameOverUI").activeSelf(); ++i) m.t.Step();
        ASSERT_TRUE(Hud(s, "GameOverUI/Defeat").activeInHierarchy());
        for (int i = 0; i < 9; ++i) HudOf(*m.match).AddFeedRow("K" + std::to_string(i), "E" + std::to_string(i), 0, {}, 1);
        // And a banner, as the winning shot brings up under the victory panel.
        HudOf(*m.match).AddBanner(m.me().name(), "E9", 0);
        m.t.Step();
        LayOut(s);
        std::vector<ScreenRect> rects;
        for (const char* name : {"GameOverUI/Summary", "GameOverUI/Defeat", "GameOverUI/Again", "GameOverUI/Menu",
                                 "GameOverUI/DoubleCoins", "DeadUI/TheirKills", "DeadUI/Spectating", "InGameUI/Name",
                                 "InGameUI/Shield", "InGameUI/Health", "InGameUI/Minimap", "InGameUI/Alive",
                                 "InGameUI/StormShow", "SettingsButton"})
            rects.push_back(RectOf(Hud(s, name), name));
        ExpectApartAndOnScreen(rects, z);
        // The victory panel takes the defeat panel's place.
        rects.push_back(RectOf(Hud(s, "GameOverUI/Victory"), "GameOverUI/Victory"));
        const std::vector<GameObject*> rows = FeedRowsUp(*m.match);
        EXPECT_GE(HudOf(*m.match).FeedRowsShown(), 3) << "a feed that shows hardly anything";
        ASSERT_EQ(static_cast<int>(rows.size()), HudOf(*m.match).FeedRowsShown());
        EXPECT_EQ(rows.back()->GetComponent<game::KillTab>()->KillerText->text(), "K8");
        for (GameObject* row : rows) ExpectClearOf(RectOf(*row, "row"), rects, z);
        for (Transform* banner : HudOf(*m.match).Banners()->children())
            if (banner->gameObject().activeInHierarchy()) ExpectClearOf(RectOf(banner->gameObject(), "banner"), rects, z);

        // The screen gone, the feed is back in its place, the rows beyond its room gone with it.
        Hud(s, "GameOverUI").SetActive(false);
        EXPECT_EQ(feed.anchoredPosition(), playingAt);
        EXPECT_EQ(feed.transform().localScale(), Vector3(1.0f));
        EXPECT_TRUE(HudOf(*m.match).Banners()->gameObject().activeInHierarchy());
        EXPECT_EQ(HudOf(*m.match).FeedRowsShown(), playingRows);
        EXPECT_EQ(FeedRowsUp(*m.match).size(), std::min<size_t>(playingRows, rows.size()));
    }
}

// The tutorial's card sits in the top strip the storm's countdowns leave to it, each step's
// stick callout over its stick, and the finish panel over the victory panel: none of them
// over a piece of the HUD that shows at the same time.
TEST(TutorialLayout, TheBlocksAndTheFinishPanelKeepClearOfTheHudAtTheThreeSizes) {
    for (const Size& z : kSizes) {
        SCOPED_TRACE(std::to_string(z.w) + "x" + std::to_string(z.h));
        Match m(z.w, z.h, z.handheld, 0, true);
        m.Land();
        Scene& s = m.t.scene();
        ASSERT_TRUE(m.match->InTutorial());
        std::vector<ScreenRect> hud;
        for (const ScreenRect& r : InGameRects(s, z.handheld))
            if (r.name != "StormWarn") hud.push_back(r);
        EXPECT_FALSE(Hud(s, "InGameUI/StormWarn").activeSelf());
        // The feed's newest rows and the banners are among the pieces above.
        for (const char* name : {"SettingsButton", "InGameUI/CoinPopup"})
            hud.push_back(RectOf(Hud(s, name), name));
        const char* blocks[] = {"TakeAGun", "TakeDownTheBots"};
        for (const char* block : blocks) {
            SCOPED_TRACE(block);
            const std::string path = std::string("TutorialUI/") + block;
            ExpectClearOf(RectOf(Hud(s, path + "/Card"), "Card"), hud, z);
            if (z.handheld) ExpectClearOf(RectOf(Hud(s, path + "/Callout"), "Callout"), hud, z);
        }
        EXPECT_TRUE(Hud(s, "TutorialUI/TakeAGun").activeSelf());

        std::vector<ScreenRect> end;
        for (const char* name : {"GameOverUI/Summary", "GameOverUI/Again", "GameOverUI/Menu", "InGameUI/Name",
                                 "InGameUI/Shield", "InGameUI/Health", "InGameUI/Minimap", "InGameUI/Alive",
                                 "SettingsButton"})
            end.push_back(RectOf(Hud(s, name), name));
        const ScreenRect finish = RectOf(Hud(s, "TutorialUI/FinishedTut"), "finish");
        ExpectClearOf(finish, end, z);
        // It covers the victory panel behind it entirely.
        const ScreenRect victory = RectOf(Hud(s, "GameOverUI/Victory"), "victory");
        EXPECT_LE(finish.min.x, victory.min.x);
        EXPECT_LE(finish.min.y, victory.min.y);
        EXPECT_GE(finish.max.x, victory.max.x);
        EXPECT_GE(finish.max.y, victory.max.y);
    }
}

std::array<int, 4> PixelAt(const Texture& t, Vector2 p) {
    const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    const uint8_t* px = &t.pixels()[(static_cast<size_t>(y) * t.width() + x) * 4];
    return {px[0], px[1], px[2], px[3]};
}

TEST(Minimap, MarksTheFollowedArrowItsMatesAndBothCirclesWhereTheyAre) {
    Match m(1280, 720, false, 2);  // duos: one mate
    m.Land();
    content::Minimap& map = *Hud(m.t.scene(), "InGameUI").GetComponent<content::Minimap>();
    EXPECT_TRUE(Hud(m.t.scene(), "InGameUI/Minimap").activeSelf()) << "shown with the map camera once landed";
    // The map's frame: north up, the origin in the middle, the corners at the covered square's.
    EXPECT_EQ(map.MapPoint({0, 0, 0}), Vector2(128, 128));
    EXPECT_EQ(map.MapPoint({map.HalfSize, 0, map.HalfSize}), Vector2(256, 0));
    EXPECT_EQ(map.MapPoint({-map.HalfSize, 0, -map.HalfSize}), Vector2(0, 256));

    game::Player* mate = nullptr;
    for (const Ref<game::Player>& p : m.match->Roster())
        if (p.Get() != &m.me() && p->Team == m.me().Team) mate = p.Get();
    ASSERT_TRUE(mate);
    const Vector3 mine{60, 0, -90}, theirs{-110, 0, 70};
    m.Put(m.me(), mine);
    m.me().transform().SetRotation(Euler(0, 90, 0));  // facing east
    m.Put(*mate, theirs);
    // A safe zone of radius 100 and a next circle of radius 40 inside it, wholly on the map.
    game::StormCircle& storm = *m.match->Storm();
    storm.MovingCircle->SetPositionAndRotation({10, 0, 20}, Quaternion{1, 0, 0, 0});
    storm.MovingCircle->SetLocalScale({200, 1, 200});
    storm.TargetCircle->SetPositionAndRotation({-30, 0, 50}, Quaternion{1, 0, 0, 0});
    storm.TargetCircle->SetLocalScale({80, 1, 80});
    map.Repaint();
    const Texture& t = map.texture();

    const auto me = PixelAt(t, map.MapPoint(mine));
    EXPECT_GT(me[0], 200);
    EXPECT_GT(me[1], 160);
    EXPECT_LT(me[2], 100) << "the arrow is yellow";
    // The arrow points east: its tip is right of the centre, nothing of it is to the left.
    const auto tip = PixelAt(t, map.MapPoint(mine) + Vector2(9, 0));
    const auto tail = PixelAt(t, map.MapPoint(mine) - Vector2(10, 0));
    EXPECT_GT(tip[0], 200);
    EXPECT_LT(tail[0] + tail[1] - 2 * tail[2], me[0] + me[1] - 2 * me[2] - 150);
    const auto them = PixelAt(t, map.MapPoint(theirs));
    EXPECT_GT(them[2], 200);
    EXPECT_LT(them[0], 120) << "the mate is a blue dot";

    // The safe zone's rim and the next circle's rim are drawn light; outside the safe zone
    // the map takes the storm's colour.
    const Vector3 c = storm.MovingCircle->position();
    const float r = glm::distance(c, storm.EndTarget->position());
    const Vector3 n = storm.TargetCircle->position();
    const float rn = glm::distance(n, storm.EndTargetCircle->position());
    for (const Vector3& rim : {c + Vector3(0, 0, r), n + Vector3(0, 0, -rn)}) {
        const auto p = PixelAt(t, map.MapPoint(rim));
        EXPECT_GT(p[0] + p[1] + p[2], 3 * 170);
    }
    const auto out = PixelAt(t, map.MapPoint(c + Vector3(0, 0, -(r + 15))));
    EXPECT_GT(out[0] + out[2], 2 * out[1]) << "purple";
    const auto in = PixelAt(t, map.MapPoint(c + Vector3(r - 15, 0, 0)));
    EXPECT_LT(in[0] + in[2], 2 * in[1]) << "green";
}

// A match drawn with a GPU, as the game draws it.
struct DrawnMatch {
    testsupport::OffscreenEngine r;
    game::MatchFlow* match = nullptr;

    DrawnMatch()
        : r(640, 360, [](Engine& e) {
              InstallApplication(e, false);
              InstallInput(e);
              InstallUi(e);
              InstallAudio(e, true);
          }) {
        if (!r.ok()) return;
        InstallPhysics(r.engine());
        InstallAnimation(r.engine());
        InstallNavigation(r.engine(), {});
        content::Install(r.engine());
        Prepare(r.engine().prefs(), 0);
        if (!r.engine().scenes().LoadNow(1)) throw std::runtime_error("the scene did not load");
        match = Flow(r.engine().activeScene());
    }
};

TEST(MatchDrop, TheGroundStaysInViewAllTheWayDown) {
    DrawnMatch m;
    ASSERT_TRUE(m.r.ok()) << m.r.error();
    for (int i = 0; i < 30 * 60 && !m.match->MatchStarted(); ++i) m.r.Step();
    ASSERT_TRUE(m.match->MatchStarted());
    // Over the grass beside the town, whatever spot the countdown picked.
    game::Player& me = *m.match->Followed();
    me.transform().SetPosition({40.0f, me.transform().position().y, -40.0f});
    m.match->CameraRig()->StartGame();
    for (int k = 0; k < 3; ++k) {
        m.r.Step(25);
        SCOPED_TRACE("height " + std::to_string(me.transform().position().y));
        const Texture& shot = m.r.Capture();
        // Sea and sky are blue; the island below is green, sand, roofs and rocks.
        int blue = 0, all = 0;
        for (int y = 0; y < shot.height(); y += 4)
            for (int x = 0; x < shot.width(); x += 4) {
                const uint8_t* p = &shot.pixels()[(static_cast<size_t>(y) * shot.width() + x) * 4];
                blue += p[2] > p[1] + 20 && p[2] > p[0];
                ++all;
            }
        EXPECT_LT(blue, all / 20);
    }
}

}  // namespace

TEST(MatchLoot, ALyingGunShowsABeamInItsRaritysColourUntilItIsTaken) {
    // Every gun has a rarity colour of its own kind, and no two rarities share one.
    std::vector<uint32_t> tints;
    for (const content::WeaponKind& k : content::kWeaponKinds) {
        const Color c = content::RarityTint(k);
        EXPECT_EQ(c.a > 0.0f, !k.consumable) << k.name;
        if (c.a > 0.0f) tints.push_back(PackColor(c));
    }
    std::sort(tints.begin(), tints.end());
    EXPECT_EQ(std::unique(tints.begin(), tints.end()) - tints.begin(), 5) << "common to legendary";

    Match m(1280, 720, false);
    m.Land();
    game::Weapon* gun = nullptr;
    for (const Ref<game::Weapon>& w : m.match->WeaponsInPlay())
        if (w && !w->Consumable && !w->Engaged) gun = w.Get();
    ASSERT_NE(gun, nullptr);
    Transform* beam = gun->transform().Find("NotTaken/Beam");
    ASSERT_NE(beam, nullptr);
    EXPECT_TRUE(beam->gameObject().activeInHierarchy());
    gun->Engage(m.me().transform());
    m.t.Step();
    EXPECT_FALSE(beam->gameObject().activeInHierarchy());
}

namespace {

const content::LootLabels& LabelsOf(Scene& s) { return *Hud(s, "InGameUI").GetComponent<content::LootLabels>(); }

// The tag that names `thing` on the screen now, or -1.
int TagOf(const content::LootLabels& labels, const Behaviour* thing) {
    for (int i = 0; i < content::LootLabels::kTags; ++i)
        if (thing && labels.Named(i) == thing && labels.Tags[i].box->gameObject().activeInHierarchy()) return i;
    return -1;
}

// Everything lying goes far off, so that a test lays out its own loot by the player.
void SendLootAway(game::MatchFlow& match) {
    const Vector3 away{400.0f, 0.0f, 400.0f};
    for (const Ref<game::Weapon>& w : match.WeaponsInPlay())
        if (w && !w->Engaged) w->transform().SetPosition(away);
    for (const auto* list : {&match.PickUpsInPlay(), &match.ChestsInPlay()})
        for (const Ref<game::Collectible>& c : *list)
            if (c) c->transform().SetPosition(away);
}

}  // namespace

TEST(MatchLoot, TheLootNearThePlayerIsNamedInItsRaritysColourAndFarLootIsNot) {
    Match m(1280, 720, false);
    m.Land();
    const content::LootLabels& labels = LabelsOf(m.t.scene());
    const auto& tags = labels.Tags;
    auto tagOf = [&](const game::Weapon* w) { return TagOf(labels, w); };
    // Every lying thing far off but one beside the player and one 30 m away.
    std::vector<game::Weapon*> lying;
    for (const Ref<game::Weapon>& w : m.match->WeaponsInPlay())
        if (w && !w->Engaged) {
            lying.push_back(w.Get());
            w->transform().SetPosition({400.0f, 0.0f, 400.0f});
        }
    ASSERT_GE(lying.size(), 3u);
    const Vector3 me = m.me().transform().position();
    game::Weapon& near = *lying[0];
    game::Weapon& far = *lying[1];
    near.transform().SetPosition(me + Vector3{3.0f, 0.0f, -2.0f});
    far.transform().SetPosition(me + Vector3{30.0f, 0.0f, 0.0f});
    m.t.Step();
    const int tag = tagOf(&near);
    ASSERT_GE(tag, 0);
    EXPECT_EQ(tagOf(&far), -1);
    const content::WeaponKind& kind = *near.GetComponent<content::LootKind>()->kind;
    EXPECT_EQ(tags[tag].name->text(), kind.name);
    EXPECT_EQ(PackColor(tags[tag].name->color), PackColor(content::LootTint(kind)));
    const Vector3 at = m.eye().WorldToScreenPoint(near.transform().position() + Vector3{0, labels.Lift, 0});
    EXPECT_NEAR(tags[tag].box->transform().position().x, at.x, 2.0f);
    EXPECT_NEAR(tags[tag].box->transform().position().y, at.y, 2.0f);
    // Readable at 720 lines: at least 16 pixels of text.
    Vector3 corners[4];
    tags[tag].name->gameObject().GetComponent<RectTransform>()->GetWorldCorners(corners);
    EXPECT_GE(tags[tag].name->fontSize * (corners[2].y - corners[0].y) / 44.0f, 16.0f);

    // Two lying on the same spot: two tags, one over the other, not on top of each other.
    far.transform().SetPosition(near.transform().position() + Vector3{0.2f, 0.0f, 0.0f});
    m.t.Step();
    const int a = tagOf(&near), b = tagOf(&far);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_GT(std::abs(tags[a].box->transform().position().y - tags[b].box->transform().position().y), 20.0f);

    // Taken, its tag goes.
    near.Engage(m.me().transform());
    m.t.Step();
    EXPECT_EQ(tagOf(&near), -1);
}

// Boxes, drinks and chests are named as guns are, each in the colour its take ring fills with
// (the colour the HUD gives that ammunition, that bar, a chest); an opened chest is not named,
// what burst out of it is; a box being taken shows its ring, not its tag.
TEST(MatchLoot, EveryKindOfPickUpIsNamedByWhatItGivesAndAChestOnlyUntilItIsOpened) {
    Match m(1280, 720, false);
    m.Land();
    const content::LootLabels& labels = LabelsOf(m.t.scene());
    SendLootAway(*m.match);
    const content::LootContent& loot = *m.match->GetComponent<content::LootContent>();
    struct Case {
        const Template* made;
        const char* name;
    };
    const Case cases[] = {{&loot.ammoBoxes[game::kAmmoLight], "Light ammo"},
                          {&loot.ammoBoxes[game::kAmmoMedium], "Medium ammo"},
                          {&loot.ammoBoxes[game::kAmmoHeavy], "Heavy ammo"},
                          {&loot.ammoBoxes[game::kAmmoShells], "Shells"},
                          {&loot.ammoBoxes[game::kAmmoRockets], "Rockets"},
                          {&loot.shieldDrink, "+50 Shield"},
                          {&loot.healthDrink, "+25 Health"},
                          {&loot.chest, "CHEST"}};
    const Vector3 at = m.me().transform().position() + Vector3{3.0f, 0.3f, -2.0f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& go = m.t.scene().Instantiate(*c.made, at, Quaternion{1, 0, 0, 0});
        m.t.Step(2);
        game::Collectible& item = *go.GetComponent<game::Collectible>();
        const int tag = TagOf(labels, &item);
        ASSERT_GE(tag, 0);
        EXPECT_EQ(labels.Tags[tag].name->text(), c.name);
        EXPECT_EQ(PackColor(labels.Tags[tag].name->color), PackColor(item.LoadTakeImg->color));
        if (!item.IsChest) {
            go.SetActive(false);
            continue;
        }
        item.GetAmmo(m.me());
        m.t.Step(2);
        EXPECT_EQ(TagOf(labels, &item), -1);
        for (int i = 0; i < content::LootLabels::kTags; ++i)
            EXPECT_NE(labels.Tags[i].box->gameObject().activeInHierarchy() ? labels.Tags[i].name->text() : "", "CHEST");
        ASSERT_FALSE(item.InstantiatedObjs().empty());
        for (const Ref<GameObject>& out : item.InstantiatedObjs())
            EXPECT_GE(TagOf(labels, out ? out->GetComponent<game::Collectible>() : nullptr), 0);
    }

    // At the player's feet a box is taken: its take ring shows and its tag makes way.
    GameObject& taken = m.t.scene().Instantiate(*cases[0].made, at, Quaternion{1, 0, 0, 0});
    game::Collectible& box = *taken.GetComponent<game::Collectible>();
    m.t.Step(2);
    ASSERT_GE(TagOf(labels, &box), 0);
    box.transform().SetPosition(m.me().transform().position() + Vector3{0.8f, 0.0f, 0.0f});
    m.t.Step(3);
    EXPECT_TRUE(box.TheCanvas->activeSelf());
    EXPECT_EQ(TagOf(labels, &box), -1);
}

// More in reach than there are tags: the gun keeps one though a tag's worth of boxes lies
// nearer, those boxes share the rest, one goes without and so does a farther one; until the gun
// leaves the screen (loot out of sight takes no tag). Loot at the screen's edge is named whole.
TEST(MatchLoot, WhenMoreLiesInReachThanThereAreTagsTheGunKeepsOne) {
    Match m(1280, 720, false);
    m.Land();
    const content::LootLabels& labels = LabelsOf(m.t.scene());
    SendLootAway(*m.match);
    game::Weapon* gun = nullptr;
    for (const Ref<game::Weapon>& w : m.match->WeaponsInPlay())
        if (w && !w->Consumable && !w->Engaged) gun = w.Get();
    ASSERT_NE(gun, nullptr);
    const Vector3 me = m.me().transform().position();
    gun->transform().SetPosition(me + Vector3{2.0f, 0.0f, 11.0f});
    const Template& box = m.match->GetComponent<content::LootContent>()->ammoBoxes[game::kAmmoMedium];
    std::vector<game::Collectible*> boxes;
    for (int i = 0; i <= content::LootLabels::kTags; ++i) {
        // A ring 2.5 m out, and the last one 10 m off, up the screen as the gun.
        const float a = static_cast<float>(i);
        const Vector3 d = i < content::LootLabels::kTags ? Vector3{2.5f * std::cos(a), 0.3f, 2.5f * std::sin(a)}
                                                         : Vector3{-2.0f, 0.3f, 10.0f};
        boxes.push_back(m.t.scene().Instantiate(box, me + d, Quaternion{1, 0, 0, 0}).GetComponent<game::Collectible>());
    }
    m.t.Step(2);
    EXPECT_GE(TagOf(labels, gun), 0);
    EXPECT_EQ(TagOf(labels, boxes.back()), -1);
    int named = 0;
    for (size_t i = 0; i + 1 < boxes.size(); ++i) named += TagOf(labels, boxes[i]) >= 0;
    EXPECT_EQ(named, content::LootLabels::kTags - 1);

    // The gun still in reach but off the screen: its tag goes to the box that had none.
    const Vector4 screen = m.eye().pixelRect();
    bool off = false;
    for (int k = 0; k < 16 && !off; ++k) {
        const float a = 0.3927f * static_cast<float>(k);
        gun->transform().SetPosition(me + Vector3{12.0f * std::cos(a), 0.0f, 12.0f * std::sin(a)});
        const Vector3 at = m.eye().WorldToScreenPoint(gun->transform().position() + Vector3{0, labels.Lift, 0});
        off = at.z <= 0.0f || at.x < 0.0f || at.x > screen.z || at.y < 0.0f || at.y > screen.w;
    }
    ASSERT_TRUE(off) << "no spot 12 m out that the camera does not see";
    m.t.Step();
    EXPECT_EQ(TagOf(labels, gun), -1);
    named = 0;
    for (size_t i = 0; i + 1 < boxes.size(); ++i) named += TagOf(labels, boxes[i]) >= 0;
    EXPECT_EQ(named, content::LootLabels::kTags);

    // Back, just inside the screen's right edge: its tag is named whole, on the screen.
    for (float x = 4.0f; x < 14.0f; x += 0.05f) {
        gun->transform().SetPosition(me + Vector3{x, 0.0f, 0.0f});
        const Vector3 tagAt = m.eye().WorldToScreenPoint(gun->transform().position() + Vector3{0, labels.Lift, 0});
        if (tagAt.x > screen.z - 10.0f) break;
    }
    m.t.Step();
    const int tag = TagOf(labels, gun);
    ASSERT_GE(tag, 0);
    const ScreenRect whole = RectOf(labels.Tags[tag].box->gameObject(), "tag");
    EXPECT_LE(whole.max.x, screen.z + 0.5f) << whole;
    EXPECT_GE(whole.min.x, 0.0f) << whole;
}

TEST(MatchLoot, WhereverThePlayerLandsAGunLiesWithinAShortWalk) {
    Match m(1280, 720, false);
    m.Land();
    m.t.Step(30 * 5);  // the last guns down from the sky
    std::vector<Vector3> guns;
    for (const Ref<game::Weapon>& w : m.match->WeaponsInPlay())
        if (w && !w->Consumable && !w->Engaged && w->NotTaken && w->NotTaken->activeSelf())
            guns.push_back(w->transform().position());
    ASSERT_FALSE(guns.empty());
    // Every spot of dry land inside the first safe zone, on a 15 m grid.
    const float R = m.match->Storm()->RadiusTarget;
    float worst = 0.0f;
    int spots = 0;
    for (float x = -R; x <= R; x += 15.0f)
        for (float z = -R; z <= R; z += 15.0f) {
            RaycastHit hit;
            // Nothing solid lies under the sea: a ray that hits something came down on the island.
            if (x * x + z * z > R * R || !m.me().Physics().Raycast({x, 200.0f, z}, {0, -1, 0}, hit)) continue;
            float nearest = 1e9f;
            for (const Vector3& g : guns) nearest = std::min(nearest, glm::distance(Vector2{g.x, g.z}, Vector2{x, z}));
            worst = std::max(worst, nearest);
            ++spots;
        }
    ASSERT_GT(spots, 50);
    // 100 m: under twenty seconds at a run, and its beam seen from the spot.
    EXPECT_LE(worst, 100.0f) << guns.size() << " guns lying, " << spots << " spots";
}

TEST(MatchCamera, InsideOneOfTheTownsHousesItsWallsAndRoofFadeForThePlayer) {
    Match m(1280, 720, false);
    m.Land();
    game::MCamera& cam = m.cam();
    // Somewhere in the town where a house stands between the camera and the player's chest.
    auto blocker = [&](RaycastHit& hit) {
        const Vector3 eye = m.eye().transform().position();
        const Vector3 chest = m.me().transform().position() + Vector3{0, 1.2f, 0};
        return m.me().Physics().Raycast(eye, glm::normalize(chest - eye), hit, glm::distance(eye, chest) - 0.6f) &&
               hit.gameObject && (hit.gameObject->name == "Wall" || hit.gameObject->name == "Roof") &&
               hit.gameObject->GetComponent<MeshRenderer>();
    };
    RaycastHit hit;
    bool found = false;
    for (float r = 8.0f; r < 60.0f && !found; r += 2.0f)
        for (int k = 0; k < 24 && !found; ++k) {
            const float a = k * 6.2831853f / 24;
            RaycastHit ground;
            const Vector3 top{r * std::sin(a), 30.0f, r * std::cos(a)};
            // On the floor (a ray from above meets a roof first, so look up from below the floor).
            if (m.me().Physics().Raycast(top - Vector3{0, 29.5f, 0}, {0, 1, 0}, ground, 6.0f) == false) continue;
            m.Put(m.me(), {top.x, 0.05f, top.z});
            cam.StartGame();
            m.t.Step();
            found = blocker(hit);
        }
    ASSERT_TRUE(found) << "no house stood between the camera and the player anywhere in the town";
    GameObject& wall = *hit.gameObject;
    m.t.Step(30);
    EXPECT_LT(cam.Opacity(wall), 0.5f) << wall.name;
    // Out of the house and away: it stands solid again.
    m.Put(m.me(), m.me().transform().position() + Vector3{120.0f, 0.0f, 0.0f});
    m.t.Step(45);
    EXPECT_EQ(cam.Opacity(wall), 1.0f) << wall.name;
}
