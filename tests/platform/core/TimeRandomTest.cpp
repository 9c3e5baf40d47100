#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/support/TestEngine.h"

using namespace eng;
using testsupport::Probe;
using testsupport::TestEngine;

TEST(Time, StepIsCappedAndScaled) {
    Time t;
    t.BeginFrame(1.0);  // a hitch of a whole second
    // The step is cut to a third of a second, while real time keeps the whole second.
    EXPECT_FLOAT_EQ(t.deltaTime(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(t.realtimeSinceStartup(), 1.0f);
    t.timeScale = 0.3f;
    t.BeginFrame(0.1);
    EXPECT_FLOAT_EQ(t.deltaTime(), 0.03f);
    EXPECT_FLOAT_EQ(t.unscaledDeltaTime(), 0.1f);
    t.timeScale = -2.0f;
    t.BeginFrame(0.1);
    EXPECT_FLOAT_EQ(t.deltaTime(), 0.0f) << "a negative scale counts as 0";
    EXPECT_EQ(t.frameCount(), 3u);
}

TEST(Time, FixedStepsFollowScaledTime) {
    TestEngine t;
    int fixed = 0;
    float seenDelta = 0;
    t.Load([&](Scene& s) {
        s.CreateObject("p").AddComponent<Probe>().onFixedUpdate = [&] {
            ++fixed;
            seenDelta = t.time().deltaTime();
        };
    });
    t.Step(50, 0.02);
    EXPECT_EQ(fixed, 50);
    EXPECT_FLOAT_EQ(seenDelta, 0.02f);
    fixed = 0;
    // A third of a second holds 16 steps of 0.02 s, so here the limit of 8 decides.
    t.Step(1, 1.0);  // capped to 1/3 s, then at most 8 steps
    EXPECT_EQ(fixed, 8);
    fixed = 0;
    t.time().timeScale = 0.5f;
    t.Step(100, 0.02);
    // 100 frames of 0.02 s at half speed make 1 s, which is 50 fixed steps; one either way allows
    // for rounding.
    EXPECT_NEAR(fixed, 50, 1);
}

TEST(Time, ARestartedClockRunsAsAFreshOne) {
    // Behind it: odd frames, some in slow motion, leaving part of a fixed step owed.
    Time used;
    used.timeScale = 0.3f;
    for (int i = 0; i < 100; ++i) {
        if (i == 60) used.timeScale = 1.0f;
        used.BeginFrame(0.021 + 0.001 * (i % 7));
        for (int n = used.TakeFixedSteps(); n > 0; --n) {
            used.BeginFixedStep();
            used.EndFixedStep();
        }
    }
    const uint64_t frames = used.frameCount();
    const float real = used.realtimeSinceStartup();
    used.Restart();
    EXPECT_EQ(used.frameCount(), frames);
    EXPECT_EQ(used.realtimeSinceStartup(), real);

    Time fresh;
    for (int i = 0; i < 90; ++i) {
        SCOPED_TRACE(i);
        used.BeginFrame(1.0 / 30.0);
        fresh.BeginFrame(1.0 / 30.0);
        const int steps = fresh.TakeFixedSteps();
        ASSERT_EQ(used.TakeFixedSteps(), steps);
        for (Time* t : {&used, &fresh})
            for (int n = 0; n < steps; ++n) {
                t->BeginFixedStep();
                t->EndFixedStep();
            }
        EXPECT_EQ(used.time(), fresh.time());
        EXPECT_EQ(used.timeSinceLevelLoad(), fresh.timeSinceLevelLoad());
        EXPECT_EQ(used.unscaledTime(), fresh.unscaledTime());
        EXPECT_EQ(used.fixedTime(), fresh.fixedTime());
    }
}

TEST(Random, SameSeedSameSequenceAndRanges) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        int x = a.Range(0, 10);
        EXPECT_EQ(x, b.Range(0, 10));
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 10) << "the upper bound is exclusive";
        differs |= x != c.Range(0, 10);
        float f = a.Range(-1.0f, 1.0f);
        EXPECT_EQ(f, b.Range(-1.0f, 1.0f));
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
        // Both draw once more, so a and b start the next round at the same point.
        b.Range(-1.0f, 1.0f);
        a.Range(-1.0f, 1.0f);
    }
    EXPECT_TRUE(differs);
    // An empty or reversed range gives its first bound.
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_EQ(a.Range(5, 2), 5);
    // Every value of a small range shows up, both float ends are reachable in principle.
    Random r(7);
    std::vector<int> hist(4, 0);
    for (int i = 0; i < 4000; ++i) ++hist[r.Range(0, 4)];
    // An even spread gives about 1000 each.
    for (int h : hist) EXPECT_GT(h, 800);
}

TEST(Random, UnitCircleAndSphereAreUniform) {
    Random r(3);
    int inner = 0, n = 20000;
    for (int i = 0; i < n; ++i) {
        Vector2 p = r.insideUnitCircle();
        ASSERT_LE(glm::length(p), 1.0f + 1e-6f);
        // A radius drawn evenly would put about 71% of the points in here instead of half.
        if (glm::length(p) < std::sqrt(0.5f)) ++inner;  // half the area
    }
    EXPECT_NEAR(inner / double(n), 0.5, 0.02);
    int innerBall = 0;
    Vector3 mean{0};
    for (int i = 0; i < n; ++i) {
        Vector3 p = r.insideUnitSphere();
        ASSERT_LE(glm::length(p), 1.0f + 1e-6f);
        if (glm::length(p) < std::cbrt(0.5f)) ++innerBall;  // half the volume
        mean += p;
    }
    EXPECT_NEAR(innerBall / double(n), 0.5, 0.02);
    // The mean of an even ball is near its centre, so a lean to one side shows here.
    EXPECT_LT(glm::length(mean / float(n)), 0.02f);
}

TEST(Random, EngineSeedDecidesTheGame) {
    auto run = [](uint64_t seed) {
        TestEngine t(seed);
        std::vector<int> rolls;
        t.Load([&](Scene& s) {
            s.CreateObject("dice").AddComponent<Probe>().onUpdate = [&] { rolls.push_back(t.engine().random().Range(0, 1000)); };
        });
        t.Step(20);
        return rolls;
    };
    EXPECT_EQ(run(9), run(9));
    EXPECT_NE(run(9), run(10));
}
