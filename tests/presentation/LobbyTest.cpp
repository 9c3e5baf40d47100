// The lobby fill, the countdown with its ticks, and a tap choosing the landing spot.
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObjects.h"
#include "presentation/MCamera.h"
#include "presentation/PlayersLoading.h"
#include "tests/match/MatchFixture.h"

namespace matchtest {
namespace {

struct Lobby {
    Match m;
    game::MCamera* cam = nullptr;
    game::PlayersLoading* fill = nullptr;
    eng::Text* countdown = nullptr;
    int ticks = 0;

    explicit Lobby(int slots = 20) {
        Scene& s = m.scene();
        GameObject& rig = s.CreateObject("Rig");
        cam = &rig.AddComponent<game::MCamera>();
        cam->TheMan = m.match;
        m.match->SetCameraRig(*cam);
        // The lobby camera looks straight down on the island from 200 up.
        GameObject& lobbyCam = s.CreateObject("LobbyCam");
        lobbyCam.transform().SetPositionAndRotation({0, 200, 0}, Euler(90, 0, 0));
        cam->LobbyCam = &lobbyCam.AddComponent<eng::Camera>();
        countdown = &s.CreateObject("Count").AddComponent<eng::Text>();
        cam->CounteDownText = countdown;
        GameObject& holder = eng::CreateUiObject(s, "Slots");
        for (int i = 0; i < slots; ++i) eng::CreateUiObject(s, "Slot", &holder.transform()).AddComponent<eng::Image>();
        fill = &s.CreateObject("Fill").AddComponent<game::PlayersLoading>();
        fill->Holder = holder.transform();
        fill->TheC = cam;
    }
    void Frame() {
        const float before = cam->time;
        m.Step();
        if (cam->time != before) ++ticks;
    }
};

TEST(Lobby, FillsEverySlotThenStartsTheCountdown) {
    Lobby l;
    l.m.Step();  // Start: some slots are full already
    const int start = l.fill->Which();
    ASSERT_GE(start, 0);
    ASSERT_LE(start, 15);
    int fills = 0;
    for (int i = 0; i < 30 * 60 && !l.cam->StartCount; ++i) {
        const int w = l.fill->Which();
        l.m.Step();
        fills += l.fill->Which() - w;
    }
    EXPECT_TRUE(l.cam->StartCount);
    EXPECT_EQ(fills, 20 - start);
    EXPECT_FALSE(l.fill->gameObject().activeSelf());
}

TEST(Lobby, CountdownTicksThreeTimesAndStartsTheMatch) {
    Lobby l;
    l.m.Step();
    l.fill->gameObject().SetActive(false);
    l.cam->StartCount = true;
    l.Frame();
    EXPECT_EQ(l.countdown->text(), "2");  // the first step comes at once
    for (int i = 0; i < 90 && !l.m.match->MatchStarted(); ++i) l.Frame();
    EXPECT_TRUE(l.m.match->MatchStarted());
    EXPECT_EQ(l.ticks, 3);
    // Nobody tapped: the human is put at a random spot 100 up, within the first circle.
    const Vector3 at = l.m.human->transform().position();
    EXPECT_NEAR(at.y, 100.0f, 1.0f);
    EXPECT_LE(glm::length(Vector2(at.x, at.z)), l.m.storm->RadiusTarget + 1e-3f);
}

TEST(Lobby, ATapDuringTheCountdownChoosesTheLandingSpot) {
    Lobby l;
    l.m.Step();
    l.fill->gameObject().SetActive(false);
    eng::Input& input = l.m.t.engine().Service<eng::Input>();
    const eng::Screen& screen = l.m.t.engine().screen();

    // Before the countdown a tap does nothing.
    input.MoveMouse({screen.width * 0.75f, screen.height * 0.5f});
    input.PressMouseButton(0);
    l.m.Step();
    input.ReleaseMouseButton(0);
    l.m.Step();
    EXPECT_EQ(l.cam->StartPos, Vector3(0.0f));

    l.cam->StartCount = true;
    input.PressMouseButton(0);
    l.m.Step();
    input.ReleaseMouseButton(0);
    const Vector3 spot = l.cam->StartPos;
    EXPECT_GT(spot.x, 1.0f);  // right of the screen's centre, seen from above
    EXPECT_NEAR(spot.y, 0.5f, 1e-3f);
    const Vector3 at = l.m.human->transform().position();
    EXPECT_NEAR(at.x, spot.x, 1e-3f);
    EXPECT_NEAR(at.y, 100.0f, 1e-3f);
    for (int i = 0; i < 90 && !l.m.match->MatchStarted(); ++i) l.m.Step();
    EXPECT_TRUE(l.m.match->MatchStarted());
    EXPECT_NEAR(l.m.human->transform().position().x, spot.x, 1e-3f);  // no random spot over it
}

TEST(Lobby, OnAPhoneAFingerChoosesTheSpotOnceHoweverQuickTheTap) {
    struct Case {
        const char* name;
        bool liftBeforeTheFrame;  // down and up between two frames: only ever seen as ended
    };
    for (const Case c : {Case{"a tap within one frame", true}, Case{"a finger held a frame", false}}) {
        SCOPED_TRACE(c.name);
        Lobby l;
        l.m.t.engine().screen().deviceType = eng::DeviceType::Handheld;
        l.m.Step();
        l.fill->gameObject().SetActive(false);
        eng::Input& input = l.m.t.engine().Service<eng::Input>();
        const eng::Screen& screen = l.m.t.engine().screen();

        // A finger put down before the countdown and lifted during it chose nothing.
        input.FingerDown(5, {screen.width * 0.25f, screen.height * 0.5f});
        l.m.Step();
        l.cam->StartCount = true;
        input.FingerUp(5, {screen.width * 0.25f, screen.height * 0.5f});
        l.m.Step();
        l.m.Step();
        EXPECT_EQ(l.cam->StartPos, Vector3(0.0f));

        const Vector2 right{screen.width * 0.75f, screen.height * 0.5f};
        input.FingerDown(7, right);
        if (c.liftBeforeTheFrame) input.FingerUp(7, right);
        l.m.Step();
        const Vector3 spot = l.cam->StartPos;
        EXPECT_GT(spot.x, 1.0f);  // right of the screen's centre, seen from above
        EXPECT_NEAR(spot.y, 0.5f, 1e-3f);

        // Its lift a frame later is not a second tap.
        l.cam->StartPos = Vector3(0.0f);
        if (!c.liftBeforeTheFrame) input.FingerUp(7, right);
        l.m.Step();
        l.m.Step();
        EXPECT_EQ(l.cam->StartPos, Vector3(0.0f));
    }
}

}  // namespace
}  // namespace matchtest
