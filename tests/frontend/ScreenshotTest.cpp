// Screenshots as the match and the menu take them: one running number for every routine, the
// name forms and sizes by device, the interface hidden for two real seconds (also in the
// victory's slow motion), and which switches let which trigger through. The requests are read
// off the renderer before the frame takes them, so no picture is needed here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/ScreenshotKeys.h"
#include "frontend/Rate.h"
#include "frontend/ScreenshotMouseButton.h"
#include "platform/app/Application.h"
#include "platform/ui/Canvas.h"
#include "save/SaveKeys.h"
#include "tests/frontend/MenuFixture.h"
#include "tests/match/MatchFixture.h"

namespace {

using namespace matchtest;

// A match whose HUD is a canvas of its own, as the real one is.
struct ShotMatch {
    explicit ShotMatch(eng::DeviceType device = eng::DeviceType::Desktop, int firstNumber = 0)
        : m(Setup(hud, device, firstNumber)) {}

    static MatchSetup Setup(eng::Canvas*& hud, eng::DeviceType device, int firstNumber) {
        MatchSetup s;
        s.author = [&hud, device, firstNumber](Scene& scene, const MatchParts& match, HudWidgets&) {
            scene.engine().screen().deviceType = device;
            Set(scene.engine().prefs(), game::kScreenshotNumber, firstNumber);
            hud = &scene.CreateObject("HUD").AddComponent<eng::Canvas>();
            match.screenshots->Wire(hud);
        };
        return s;
    }

    eng::Renderer& renderer() { return m.t.engine().Service<eng::Renderer>(); }
    std::vector<eng::Renderer::CaptureRequest> pending() { return renderer().pendingCaptures(); }
    std::string folder() { return renderer().captureFolder().string(); }

    eng::Canvas* hud = nullptr;
    Match m;
};

std::string File(const eng::Renderer::CaptureRequest& r) { return r.path.filename().string(); }

TEST(Screenshots, EveryRoutineTakesTheNextNumberAndTheRightNameForm) {
    ShotMatch s(eng::DeviceType::Desktop, 41);
    PrefStore& prefs = s.m.t.prefs();
    // Three routines of three owners, one after another, and the stand-alone keys too.
    s.m.parts.screenshots->SaveScreenshot();
    Set(prefs, game::kScreenshotWithoutInterface, 1);
    s.m.parts.screenshots->SaveScreenshot();
    GameObject& stand = s.m.scene().CreateObject("Stand");
    game::ScreenshotKeys& key = stand.AddComponent<game::ScreenshotKeys>();
    key.StartCoroutine(key.TakeScreenshotNoCanvas());
    std::vector<eng::Renderer::CaptureRequest> asked = s.pending();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(File(asked[0]), "Screenshot41Stunt.png");
    EXPECT_EQ(File(asked[1]), "Screenshot42Stunt.png");
    EXPECT_EQ(File(asked[2]), "Screenshot43Stunt.png");
    EXPECT_EQ(Get(prefs, game::kScreenshotNumber), 44);
    // A desktop writes into the data folder's Screenshots folder; with the interface at the
    // screen's size, without it at twice the size.
    EXPECT_EQ(asked[0].path.parent_path().filename(), "Screenshots");
    EXPECT_EQ(asked[0].superSize, 1);
    EXPECT_EQ(asked[1].superSize, 2);
    EXPECT_EQ(asked[2].superSize, 2);
    // Nothing could be written headless; the number went on all the same.
    s.m.Step();
    EXPECT_FALSE(s.renderer().capturePending());
}

TEST(Screenshots, APhoneNamesTheFileInTheDataFolderAndTakesTheInterfaceAtTwiceTheSize) {
    ShotMatch s(eng::DeviceType::Handheld);
    ASSERT_TRUE(s.m.match->TouchDevice());
    s.m.parts.screenshots->SaveScreenshot();
    std::vector<eng::Renderer::CaptureRequest> asked = s.pending();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].superSize, 2);
    // The relative name lands in the data folder itself.
    EXPECT_EQ(asked[0].path.filename(), "Screenshot0Stunt.png");
    EXPECT_EQ(asked[0].path.parent_path(), s.renderer().captureFolder());
}

TEST(Screenshots, WithoutTheInterfaceTheHudStaysHiddenForTwoRealSecondsAlsoInSlowMotion) {
    for (float scale : {1.0f, 0.3f}) {
        SCOPED_TRACE(scale);
        ShotMatch s;
        Set(s.m.t.prefs(), game::kScreenshotWithoutInterface, 1);
        s.m.Step();
        s.m.t.time().timeScale = scale;
        s.m.parts.screenshots->SaveScreenshot();
        EXPECT_FALSE(s.hud->enabled());
        s.m.t.StepSeconds(1.9);
        EXPECT_FALSE(s.hud->enabled());
        s.m.t.StepSeconds(0.2);
        EXPECT_TRUE(s.hud->enabled());
    }
    // A capture with the interface shows it at once, even while another one has it hidden.
    ShotMatch s;
    Set(s.m.t.prefs(), game::kScreenshotWithoutInterface, 1);
    s.m.parts.screenshots->SaveScreenshot();
    Set(s.m.t.prefs(), game::kScreenshotWithoutInterface, 0);
    s.m.parts.screenshots->SaveScreenshot();
    EXPECT_TRUE(s.hud->enabled());
}

TEST(Screenshots, TheSwitchGatesTheButtonAndEliminationsButNotTheRightMouseButton) {
    struct Case {
        int pic;
        size_t expected;
    };
    for (Case c : {Case{0, 1}, Case{1, 3}}) {
        SCOPED_TRACE(c.pic);
        ShotMatch s;
        Set(s.m.t.prefs(), game::kScreenshotOnElimination, c.pic);
        s.m.LandEveryone();
        eng::Input& input = s.m.t.engine().Service<eng::Input>();
        // The right mouse button: a picture in any case (taken by the frame, so counted).
        input.PressMouseButton(1);
        s.m.Step();
        input.ReleaseMouseButton(1);
        EXPECT_EQ(Get(s.m.t.prefs(), game::kScreenshotNumber), 1);
        // The HUD's button, and an elimination by the followed player.
        s.m.parts.screenshots->CaptureScreenshot();
        std::vector<Player*> bots = s.m.Bots();
        Match::Hit(*bots[0], s.m.human, 150);
        // Neither a bot's elimination of another nor one of oneself counts.
        Match::Hit(*bots[1], bots[2], 150);
        bots[2]->KilledBy = bots[2];
        bots[2]->KillerName = bots[2]->name();
        bots[2]->Damage(150, false);
        EXPECT_EQ(s.pending().size(), c.expected - 1);
        EXPECT_EQ(Get(s.m.t.prefs(), game::kScreenshotNumber), static_cast<int>(c.expected));
    }
}

TEST(Screenshots, AfterThePlayerIsOutTheSpectatedCombatantsEliminationsAreTaken) {
    ShotMatch s;
    Set(s.m.t.prefs(), game::kScreenshotOnElimination, 1);
    s.m.LandEveryone();
    std::vector<Player*> bots = s.m.Bots();
    s.m.human->KilledBy.Reset();
    s.m.human->KillerName.reset();
    s.m.human->Damage(150, true);  // the storm: nobody scored
    ASSERT_NE(s.m.match->Followed(), s.m.human);
    Player* watched = s.m.match->Followed();
    const size_t before = s.pending().size();
    Player* other = bots[0] == watched ? bots[1] : bots[0];
    Match::Hit(*other, watched, 150);
    EXPECT_EQ(s.pending().size(), before + 1);
}

TEST(Screenshots, TheStandAloneButtonTakesNoneWhileThePlayerWantsThemWithoutInterface) {
    ShotMatch s;
    GameObject& stand = s.m.scene().CreateObject("Stand");
    eng::Canvas& own = stand.AddComponent<eng::Canvas>();
    game::ScreenshotMouseButton& button = stand.AddComponent<game::ScreenshotMouseButton>();
    button.SaveScreenshot();
    ASSERT_EQ(s.pending().size(), 1u);
    EXPECT_EQ(s.pending()[0].superSize, 1);
    EXPECT_EQ(s.pending()[0].path.parent_path().filename(), "Screenshots");
    EXPECT_TRUE(own.enabled());
    Set(s.m.t.prefs(), game::kScreenshotWithoutInterface, 1);
    button.SaveScreenshot();
    EXPECT_EQ(s.pending().size(), 1u);
}

TEST(Screenshots, EscapeInTheMenuTakesItWithTheInterfaceAtTwiceTheSize) {
    menutest::MenuFixture f;
    eng::Canvas* canvas = f.scene().Find("MenuCanvas")->GetComponent<eng::Canvas>();
    canvas->SetEnabled(false);  // whatever hid it, the menu's picture has it
    eng::Input& input = f.t.engine().Service<eng::Input>();
    eng::Renderer& renderer = f.t.engine().Service<eng::Renderer>();
    input.PressKey(eng::KeyCode::Escape);
    f.t.Step();
    input.ReleaseKey(eng::KeyCode::Escape);
    EXPECT_EQ(Get(f.prefs(), game::kScreenshotNumber), 1);
    EXPECT_TRUE(canvas->enabled());
    // The request itself, before a frame takes it.
    canvas->SetEnabled(false);
    f.menu().StartCoroutine(f.menu().TakeScreenshot());
    ASSERT_EQ(renderer.pendingCaptures().size(), 1u);
    EXPECT_EQ(renderer.pendingCaptures()[0].superSize, 2);
    EXPECT_EQ(renderer.pendingCaptures()[0].path.filename(), "Screenshot1Stunt.png");
    EXPECT_TRUE(canvas->enabled());
}

}  // namespace

namespace {

// The real match scene wires the HUD's canvas as the layer that goes, the prompt and the
// screenshot button (the scene is built dormant, so nothing of it may be looked up by name).
TEST(Screenshots, TheRealMatchHidesItsHudAndHasItsButtonAndPrompt) {
    testsupport::TestEngine t;
    Set(t.prefs(), game::kTutorial, 1);
    content::InstallServices(t.engine());
    ASSERT_TRUE(t.engine().scenes().LoadNow(1));
    t.Step();
    auto* match = t.scene().FindWithTag("GameController")->GetComponent<game::MatchFlow>();
    eng::GameObject* hud = t.scene().Find("HUD");
    ASSERT_NE(hud, nullptr);
    game::MatchScreenshots* shots = match->GetComponent<game::MatchScreenshots>();
    ASSERT_EQ(shots->InterfaceLayer(), hud->GetComponent<eng::Canvas>());
    game::Rate* rate = match->GetComponent<game::Rate>();
    ASSERT_NE(rate, nullptr);
    EXPECT_FALSE(Showing(rate->RateObj));
    rate->OpenRate();
    EXPECT_TRUE(Showing(rate->RateObj));
    // Its yes button rates and closes the dimming with it.
    rate->RateObj->transform().Find("Yes")->gameObject().GetComponent<eng::Button>()->onClick.Invoke();
    EXPECT_EQ(Get(t.prefs(), game::kRated), 1);
    EXPECT_FALSE(Showing(rate->RateObj));
    EXPECT_FALSE(Showing(rate->RealTimeObj));
    EXPECT_EQ(t.engine().Service<eng::Application>().lastOpenedUrl(), "https://stormdrop.example/store");

    Set(t.prefs(), game::kScreenshotWithoutInterface, 1);
    shots->SaveScreenshot();
    EXPECT_FALSE(shots->InterfaceLayer()->enabled());
    eng::Transform* button = hud->transform().Find("InGameUI/ShotButton");
    ASSERT_NE(button, nullptr);
    Set(t.prefs(), game::kScreenshotOnElimination, 1);
    button->gameObject().GetComponent<eng::Button>()->onClick.Invoke();
    EXPECT_EQ(Get(t.prefs(), game::kScreenshotNumber), 2);
}

}  // namespace
