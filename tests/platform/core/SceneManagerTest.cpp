/*
 * Drives the scene manager frame by frame and compares what probes log with the order expected. A
 * load asked for during an update takes effect after that update, and one run in steps over
 * several frames is held back until activation is allowed. The last case puts a stored value and
 * an object reference through the same change. Builders fill a scene, Step runs frames, and the
 * results are read between frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestEngine.h"

using namespace eng;
using testsupport::Probe;
using testsupport::TestEngine;

namespace {

// A builder in three steps, logging what wakes.
SceneBuild ThreeSteps(Scene& s, std::vector<std::string>* log) {
    // Each yield ends one step with the fraction done, here 1/3, 2/3 and then 1.
    for (int i = 0; i < 3; ++i) {
        GameObject& go = s.CreateObject("obj" + std::to_string(i));
        // The pointer and i are captured by value, because the callback runs long after this pass
        // of the loop.
        go.AddComponent<Probe>().onAwake = [log, i] { log->push_back("awake " + std::to_string(i)); };
        co_yield (i + 1) / 3.0f;
    }
}

}  // namespace

TEST(SceneManager, LoadSceneSwitchesAtTheEndOfTheFrame) {
    TestEngine t;
    std::vector<std::string> log;
    t.Load([&](Scene& s) {
        auto& p = s.CreateObject("menu").AddComponent<Probe>();
        p.onUpdate = [&log, &s] {
            log.push_back("menu update");
            EXPECT_TRUE(s.engine().scenes().LoadScene(1));
        };
        p.onDestroy = [&log] { log.push_back("menu destroyed"); };
    }, 0);
    t.Register([&](Scene& s) { s.CreateObject("match").AddComponent<Probe>().onAwake = [&log] {
        log.push_back("match awake");
    }; }, 1);

    t.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"menu update", "menu destroyed", "match awake"}));
    EXPECT_EQ(t.scene().buildIndex(), 1);
    // The switch comes at the end of the frame, so no time has yet been counted for the new scene.
    EXPECT_FLOAT_EQ(t.time().timeSinceLevelLoad(), 0.0f);
    EXPECT_FALSE(t.engine().scenes().LoadScene(7)) << "an unknown index is refused";
}

TEST(SceneManager, AsyncLoadBuildsDormantAndWaitsForActivation) {
    TestEngine t;
    std::vector<std::string> log;
    t.Load({}, 0);
    t.engine().scenes().Register(1, "match", SceneBuilder{[&log](Scene& s) { return ThreeSteps(s, &log); }});

    auto op = t.engine().scenes().LoadSceneAsync(1);
    ASSERT_TRUE(op);
    // Set before the first Step, or the scene could take over as soon as it is built.
    op->allowSceneActivation = false;
    std::vector<float> progress;
    for (int i = 0; i < 5; ++i) {
        t.Step();
        progress.push_back(op->progress());
    }
    EXPECT_TRUE(log.empty()) << "nothing in a dormant scene wakes";
    EXPECT_EQ(t.scene().buildIndex(), 0) << "the old scene plays on";
    EXPECT_LT(progress[0], progress[1]);
    // Three build steps fit into five frames; progress then rests at 0.9 and reaches 1 with
    // activation.
    EXPECT_FLOAT_EQ(progress.back(), 0.9f);
    EXPECT_FALSE(op->isDone());

    op->allowSceneActivation = true;
    t.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(t.scene().buildIndex(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"awake 0", "awake 1", "awake 2"})) << "in creation order";
}

TEST(SceneManager, OnlyTheStoreSurvivesASceneChange) {
    TestEngine t;
    Ref<GameObject> kept;
    t.Load([&](Scene& s) {
        kept = Ref<GameObject>(s.CreateObject("thing"));
        s.CreateObject("writer").AddComponent<Probe>().onStart = [&s] { s.engine().prefs().SetInt("TotalMoney", 40); };
    });
    // onStart needs a frame to write the value before the scene is replaced.
    t.Step();
    t.Load([](Scene&) {});
    EXPECT_FALSE(kept);
    EXPECT_EQ(t.prefs().GetInt("TotalMoney"), 40);
}
