// The small cosmetic behaviours: the blink's rhythm and where it runs, the glow's colour step,
// the texture's scroll, the spins, the frame-rate readouts and developer mode, cloth on bots,
// the one-shot spawner and bringing a tab to the front.
#include <gtest/gtest.h>

#include <string>

#include "frontend/TabController.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorFrame.h"
#include "platform/animation/Cloth.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "presentation/AxisRotator.h"
#include "presentation/Blink.h"
#include "presentation/FPSCounter.h"
#include "presentation/FpsDisplay.h"
#include "presentation/ColourDrift.h"
#include "presentation/PlaySoundScript.h"
#include "presentation/Spawner.h"
#include "presentation/TextureMove.h"
#include "presentation/TheCloth.h"
#include "presentation/StepSpin.h"
#include "save/SaveKeys.h"
#include "tests/match/MatchFixture.h"
#include "tests/support/TestEngine.h"

using namespace game;
using testsupport::TestEngine;

namespace {

// The shut pose is 75 degrees from the 5 the eyes start at. At 500 degrees a second the lids cover
// that in 0.15 s, well inside the 0.3 s they are held shut.
constexpr Vector3 kShut{80.0f, 0.0f, 0.0f};

// Two eyes and a Blink beside them; in a "match" when a GameController is in the scene.
struct Eyes {
    // The raw pointers below lead into the scene this engine holds, so they are good only while
    // that scene stays loaded.
    TestEngine t;
    Blink* blink = nullptr;
    Transform* eye[2]{};

    // The tagged controller is what makes the scene count as a match. Blink sits on its own object
    // beside the eyes, so a Blink that switches its object off leaves both eyes active.
    explicit Eyes(bool inMatch, bool special = false) {
        t.Load([&](Scene& s) {
            if (inMatch) s.CreateObject("Controller").tag = "GameController";
            GameObject& head = s.CreateObject("Head");
            for (int i = 0; i < 2; ++i) {
                eye[i] = &s.CreateObject("Eye", &head.transform()).transform();
                // Any open angle other than zero will do: the first test can then tell that
                // EyeOpen was read from the eye and not left at a default.
                eye[i]->SetLocalEulerAngles({5.0f, 0.0f, 0.0f});
            }
            blink = &s.CreateObject("Blink", &head.transform()).AddComponent<Blink>();
            blink->EyeClosed = {kShut, kShut};
            blink->Eye = {Ref<Transform>{*eye[0]}, Ref<Transform>{*eye[1]}};
            blink->SpecialCase = special;
        });
    }
    float Lid() const { return eye[0]->localEulerAngles().x; }
};

}  // namespace

TEST(Blink, ShutsAtOnceForThreeTenthsThenOpensForHalfASecondToThreeAtFiveHundredDegreesASecond) {
    Eyes e(false);
    EXPECT_EQ(e.blink->Speed, 20.0f);  // until it starts
    const double dt = 0.01;
    e.t.Step(1, dt);
    EXPECT_EQ(e.blink->Speed, 500.0f);
    EXPECT_TRUE(SameVector(e.blink->EyeOpen[0], Vector3(5.0f, 0.0f, 0.0f)));
    // The first frame starts a blink; the next moves the lids by at most 500 degrees a second.
    float before = e.Lid();
    e.t.Step(1, dt);
    // A frame of 0.01 s allows 5 degrees, so the lid goes from 5 to 10.
    EXPECT_NEAR(e.Lid() - before, 500.0f * dt, 1e-3f);

    // Follow the lids for a minute: each closing and opening starts when the direction turns.
    double t = 2 * dt, closingAt = dt, openingAt = -1;
    float last = e.Lid();
    bool closing = true;
    double shortestOpen = 10, longestOpen = 0;
    int blinks = 0;
    for (; t < 60.0; t += dt) {
        e.t.Step(1, dt);
        const float now = e.Lid();
        // The 0.001 margin makes resting lids, fully shut or fully open, count as no change. Only
        // a real reversal flips the phase.
        if (closing && now < last - 1e-3f) {
            closing = false;
            openingAt = t - dt;  // the switch happened in the frame before the lids first moved
            EXPECT_GE(openingAt - closingAt, 0.3 - 1e-4);
            // A wait can end only on a frame, so it may run up to one dt long: 0.31 s here, and
            // 3.01 s for the open gap below.
            EXPECT_LE(openingAt - closingAt, 0.3 + dt + 1e-4);
        } else if (!closing && now > last + 1e-3f) {
            closing = true;
            closingAt = t - dt;
            const double open = closingAt - openingAt;
            EXPECT_GE(open, 0.5 - 1e-4);
            EXPECT_LE(open, 3.0 + dt + 1e-4);
            shortestOpen = std::min(shortestOpen, open);
            longestOpen = std::max(longestOpen, open);
            ++blinks;
        }
        last = now;
    }
    // Gaps spread evenly from 0.5 to 3 s average 1.75 s, which with 0.3 s shut makes about 29
    // blinks a minute. Twenty leaves room for an unlucky run of draws.
    EXPECT_GT(blinks, 20);
    EXPECT_LT(shortestOpen, 1.0);  // spread over the whole range, not one fixed gap
    EXPECT_GT(longestOpen, 2.5);
}

TEST(Blink, InAMatchOnlyASpecialCaseKeepsBlinking) {
    struct Case {
        bool inMatch, special, blinks;
    };
    for (Case c : {Case{false, false, true}, Case{true, false, false}, Case{true, true, true}}) {
        Eyes e(c.inMatch, c.special);
        // The frame count matters. Ten frames of 1/30 s end just past the 0.3 s shut phase, and
        // reopening takes off at most 16.7 degrees a frame, so a lid that blinks is still far
        // above 6 while one that never moved reads 5.
        e.t.Step(10);
        EXPECT_EQ(e.blink->gameObject().activeSelf(), c.blinks) << c.inMatch << c.special;
        EXPECT_EQ(e.Lid() > 6.0f, c.blinks) << c.inMatch << c.special;
    }
}

namespace {

struct Glow {
    TestEngine t;
    ColourDrift* platform = nullptr;
    std::shared_ptr<eng::Material> mat = std::make_shared<eng::Material>("Trim");
    explicit Glow(std::vector<Color> colours) {
        t.Load([&](Scene& s) {
            GameObject& go = s.CreateObject("Trim");
            go.AddComponent<eng::MeshRenderer>(nullptr, mat);
            platform = &go.AddComponent<ColourDrift>();
            platform->TheColors = std::move(colours);
        });
    }
};

}  // namespace

TEST(ColourDrift, MovesTheEmissionBySpeedTimesTheFrameAndHoldsASingleColour) {
    const Color red{1.0f, 0.0f, 0.0f, 1.0f};
    Glow g({red});
    g.t.Step(1, 0.1);  // 5 x 0.1 = half the way from black
    EXPECT_NEAR(g.mat->emissionColor.r, 0.5f, 1e-5f);
    g.t.Step(1, 0.1);
    EXPECT_EQ(g.mat->emissionColor, red);
    g.t.Step(20, 0.1);
    EXPECT_EQ(g.mat->emissionColor, red);
    EXPECT_EQ(g.platform->Which, 0);
}

TEST(ColourDrift, PicksANewColourEachTimeItArrives) {
    const std::vector<Color> colours{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};
    Glow g(colours);
    std::vector<int> arrivals(colours.size(), 0);
    Color last = g.mat->emissionColor;
    for (int i = 0; i < 3000; ++i) {
        const int target = g.platform->Which;
        g.t.Step(1, 1.0 / 30.0);
        const Vector4 moved = g.mat->emissionColor - last;
        EXPECT_LE(glm::length(moved), 5.0f / 30.0f + 1e-4f);
        if (g.mat->emissionColor == colours[static_cast<size_t>(target)]) ++arrivals[static_cast<size_t>(target)];
        last = g.mat->emissionColor;
    }
    for (int n : arrivals) EXPECT_GT(n, 10);
}

TEST(TextureMove, OffsetFollowsTheSceneClockAndStartsOverWithEachLoad) {
    TestEngine t;
    // The material is made outside the scene and survives the reload with its old offset still on
    // it.
    auto mat = std::make_shared<eng::Material>("Sea");
    auto build = [&](Scene& s) {
        GameObject& go = s.CreateObject("Sea");
        go.AddComponent<eng::MeshRenderer>(nullptr, mat);
        TextureMove& move = go.AddComponent<TextureMove>();
        move.DIr = {1.0f, 0.5f};
        move.Speed = 0.02f;
    };
    t.Load(build);
    t.Step(90, 1.0 / 30.0);  // 3 s
    // Direction times speed times seconds, negated: 1 x 0.02 x 3 = 0.06 and 0.5 x 0.02 x 3 = 0.03.
    EXPECT_NEAR(mat->mainTextureOffset.x, -0.06f, 1e-4f);
    EXPECT_NEAR(mat->mainTextureOffset.y, -0.03f, 1e-4f);
    t.Load(build);
    t.Step(1, 0.25);
    // A quarter second into the new scene gives 0.005. An offset added to the old one would read
    // -0.065.
    EXPECT_NEAR(mat->mainTextureOffset.x, -0.005f, 1e-4f);
}

TEST(Spins, AxisRotatorTurnsAtItsRateAndRotation2StepsUntilSwitchedOff) {
    TestEngine t;
    AxisRotator* fan = nullptr;
    StepSpin* wheel = nullptr;
    t.Load([&](Scene& s) {
        fan = &s.CreateObject("Fan").AddComponent<AxisRotator>();
        fan->Axis = {0.0f, 90.0f, 0.0f};
        fan->smooth = 2.0f;
        wheel = &s.CreateObject("Wheel").AddComponent<StepSpin>();
        wheel->yRotation = 0.1f;
    });
    const auto yaw = [](Behaviour* b) { return b->transform().localEulerAngles().y; };
    t.Step(1, 0.25);
    EXPECT_NEAR(yaw(fan), 45.0f, 1e-3f);
    // A step at once and one per 0.0167 s of game time: a 0.5 s frame makes up for 29 more.
    const float start = yaw(wheel);
    EXPECT_NEAR(start, 0.1f, 1e-4f);
    t.Step(1, 0.2);
    t.Step(1, 0.3);
    EXPECT_NEAR(yaw(wheel) - start, 29 * 0.1f, 1e-3f);
    // A second switch-on doubles the rate; disabling stops both, and enabling again does not
    // start them.
    wheel->StartSpinning();
    const float doubled = yaw(wheel);
    t.Step(1, 0.0167 * 10);
    EXPECT_NEAR(yaw(wheel) - doubled, 2 * 10 * 0.1f, 0.25f);
    wheel->SetEnabled(false);
    wheel->SetEnabled(true);
    const float held = yaw(wheel);
    t.Step(10);
    EXPECT_EQ(yaw(wheel), held);
    wheel->StartSpinning();
    wheel->StopSpinning();
    t.Step(10);
    EXPECT_NEAR(yaw(wheel), held + 0.1f, 1e-4f);
}

TEST(FPSCounter, ShowsOnlyInDeveloperModeAndOnceOffStaysOffUntilTheSceneLoadsAgain) {
    TestEngine t;
    GameObject* readout = nullptr;
    auto build = [&](Scene& s) {
        readout = &s.CreateObject("FrameRate");
        readout->AddComponent<eng::Text>();
        readout->AddComponent<FPSCounter>();
        readout->AddComponent<FpsDisplay>();
    };
    Set(t.prefs(), game::kDeveloper, 0);
    t.Load(build);
    t.Step();
    EXPECT_FALSE(readout->activeSelf());
    Set(t.prefs(), game::kDeveloper, 1);
    t.Step(30);
    EXPECT_FALSE(readout->activeSelf());
    t.Load(build);
    t.StepSeconds(2.0);
    ASSERT_TRUE(readout->activeSelf());
    // 30 frames a second, measured over half-second and fifth-of-a-second periods.
    const int rate = readout->GetComponent<FPSCounter>()->rate();
    EXPECT_NEAR(rate, 30, 2);
    EXPECT_EQ(readout->GetComponent<eng::Text>()->text(), std::to_string(rate) + " FPS");
    EXPECT_NEAR(readout->GetComponent<FpsDisplay>()->rate(), 30, 5);
    Set(t.prefs(), game::kDeveloper, 0);
    t.Step();
    EXPECT_FALSE(readout->activeSelf());
}

TEST(TabController, PutsTheTabAtItsSiblingPosition) {
    TestEngine t;
    GameObject *tabs = nullptr, *a = nullptr, *b = nullptr, *c = nullptr;
    TabController* controller = nullptr;
    t.Load([&](Scene& s) {
        tabs = &s.CreateObject("Tabs");
        a = &s.CreateObject("A", &tabs->transform());
        b = &s.CreateObject("B", &tabs->transform());
        c = &s.CreateObject("C", &tabs->transform());
        controller = &tabs->AddComponent<TabController>();
        // The value is used as the sibling index to move to, so three tabs need 2, the last
        // position.
        controller->tabCount = 2;
    });
    controller->SetTabFront(*a);
    EXPECT_EQ(a->transform().GetSiblingIndex(), 2);
    EXPECT_EQ(b->transform().GetSiblingIndex(), 0);
    EXPECT_EQ(c->transform().GetSiblingIndex(), 1);
}

namespace {

// A piece of cloth worn by a combatant (bot or human) that the match fixture authors.
eng::Cloth& WornCloth(Scene& s, bool npc) {
    GameObject& wearer = s.CreateObject(npc ? "BotWearer" : "HumanWearer");
    wearer.AddComponent<Player>().IsNpc = npc;
    // The cape hangs two levels below the Player, so its script has to look further up than its
    // direct parent to learn who wears it.
    GameObject& cape = s.CreateObject("Cape", &s.CreateObject("Chest", &wearer.transform()).transform());
    eng::Cloth& cloth = cape.AddComponent<eng::Cloth>();
    cape.AddComponent<TheCloth>();
    return cloth;
}

}  // namespace

TEST(TheCloth, InAMatchABotsClothStopsAndTheHumansKeepsMoving) {
    eng::Cloth *bot = nullptr, *human = nullptr;
    matchtest::MatchSetup setup;
    setup.author = [&](Scene& s, const MatchParts&, HudWidgets&) {
        bot = &WornCloth(s, true);
        human = &WornCloth(s, false);
    };
    matchtest::Match m(setup);
    m.Step();
    EXPECT_FALSE(bot->enabled());
    EXPECT_TRUE(human->enabled());

    TestEngine menu;  // no controller: the menu's cloth keeps moving, whoever wears it
    eng::Cloth* shown = nullptr;
    menu.Load([&](Scene& s) { shown = &WornCloth(s, true); });
    menu.Step();
    EXPECT_TRUE(shown->enabled());
}

TEST(Spawner, PutsOneOfItsThingsDownOnceAndGoesExceptInTheTutorial) {
    for (bool tutorialDone : {true, false}) {
        int built = 0;
        Ref<GameObject> spawner;
        matchtest::MatchSetup setup;
        setup.tutorialDone = tutorialDone;
        setup.author = [&](Scene& s, const MatchParts&, HudWidgets&) {
            GameObject& go = s.CreateObject("Spawner");
            go.transform().SetPosition({3, 0, 4});
            Spawner& sp = go.AddComponent<Spawner>();
            for (const char* name : {"Crate", "Rock", "Cart"})
                sp.TheObj.push_back({name, [&built](GameObject&) { ++built; }});
            spawner = go;
        };
        matchtest::Match m(setup);
        m.Step(5);
        EXPECT_EQ(built, tutorialDone ? 1 : 0);
        EXPECT_FALSE(spawner) << "the spawner goes in every case";
        if (tutorialDone) {
            int found = 0;
            for (const char* name : {"Crate", "Rock", "Cart"})
                if (GameObject* go = m.scene().Find(name)) {
                    ++found;
                    EXPECT_EQ(go->transform().position(), Vector3(3, 0, 4));
                }
            EXPECT_EQ(found, 1);
        }
    }
}

TEST(Ambience, BlinksAndGlowsLeaveTheMatchsRandomNumbersAlone) {
    // The same seed must play the same match whether or not anything blinks or glows.
    Eyes e(false);
    Glow g({{1, 0, 0, 1}, {0, 1, 0, 1}});
    TestEngine plain;
    plain.Load();
    // 300 frames are 10 s, enough for several blinks and many colour changes, so any draw from the
    // shared generator would have happened by then.
    e.t.Step(300);
    g.t.Step(300);
    plain.Step(300);
    // Comparing the next number compares how far each generator has advanced. A single extra draw
    // would put it out of step.
    const uint32_t expected = plain.engine().random().NextU32();
    EXPECT_EQ(e.t.engine().random().NextU32(), expected);
    EXPECT_EQ(g.t.engine().random().NextU32(), expected);
}

namespace {

// Enters "Land" once the "Down" flag is set, as a landing would.
class LandingController : public eng::AnimatorController {
public:
    std::span<const eng::BoneSpec> Bones() const override { return {}; }
    std::span<const eng::ParameterSpec> Parameters() const override {
        // The order sets the index: Down is first, so Evaluate reads it as 0.
        static const eng::ParameterSpec p[] = {{"Down", eng::ParameterType::Bool, 0.0f}};
        return p;
    }
    void Reset() override { landed = false; }
    void Evaluate(eng::AnimatorFrame& f) override {
        // Enters on the change from clear to set. Without the remembered value a flag that stays
        // set would enter the state again each frame and restart the sound.
        if (f.Bool(0) && !landed) f.EnterState("Land");
        landed = f.Bool(0);
    }
    bool landed = false;
};

}  // namespace

TEST(PlaySoundScript, EnteringItsStatePlaysItsClipOnTheAnimatedObjectsSource) {
    TestEngine t;
    eng::InstallAnimation(t.engine());
    eng::InstallAudio(t.engine(), true);
    // 2000 samples at 22050 a second last 0.09 s, nearly three frames, so the clip is still
    // playing when it is checked one frame after the landing.
    const auto thud = eng::AudioClip::Create("thud", std::vector<int16_t>(2000, 100), 1, 22050);
    eng::Animator* anim = nullptr;
    eng::AudioSource* source = nullptr;
    t.Load([&](Scene& s) {
        GameObject& body = s.CreateObject("Body");
        anim = &body.AddComponent<eng::Animator>(std::make_unique<LandingController>());
        source = &body.AddComponent<eng::AudioSource>();
        // Off, so that nothing but the script can start the source.
        source->playOnAwake = false;
        PlaySoundScript& sound = body.AddComponent<PlaySoundScript>();
        sound.soundClip = thud;
        anim->AddStateEnterListener("Land", sound, [&sound] { sound.OnStateEnter(); });
    });
    t.Step(5);
    EXPECT_FALSE(source->isPlaying());
    // The source starts without a clip; the script hands it over on entering the state.
    EXPECT_EQ(source->clip, nullptr);
    anim->SetBool("Down", true);
    t.Step();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip, thud);
}
