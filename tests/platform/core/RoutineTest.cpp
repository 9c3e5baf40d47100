/*
 * Exercises coroutines that belong to a behaviour: when each kind of wait ends, and what stops a
 * routine early. StartCoroutine runs the body at once up to its first co_await, and later steps
 * resume it after Update, or later still for EndOfFrame. Runner's routines leave traces in its log
 * and tick counter, which the tests compare with the number of frames stepped. Because of that
 * first immediate run, tick counts are one higher than the frames a routine has lived through.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestEngine.h"

using namespace eng;
using testsupport::TestEngine;

namespace {

class Runner : public Behaviour {
public:
    std::vector<std::string> log;
    int ticks = 0;

    Routine Scaled(double seconds) {
        log.push_back("begin");
        co_await Seconds{seconds};
        log.push_back("scaled done");
    }
    Routine Real(double seconds) {
        co_await RealSeconds{seconds};
        log.push_back("real done");
    }
    // Counts before it waits, so ticks rises once on starting and once for each frame after that.
    // The loop has no exit; the routine ends by being stopped.
    Routine Ticker() {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    }
    Routine AtEnd() {
        co_await EndOfFrame{};
        log.push_back("end of frame " + std::to_string(Time().frameCount()));
    }
    // Takes a pointer because the handle does not exist until StartCoroutine returns, which is
    // after the first part of the body has run. It may be read only after the first wait, when the
    // caller has stored it.
    Routine StopsItself(RoutineHandle* self) {
        log.push_back("a");
        co_await NextFrame{};
        StopCoroutine(*self);
        log.push_back("b");  // runs: stopping takes effect at the next wait
        co_await NextFrame{};
        log.push_back("never");
    }
    // Counts its frames into `ticks` and sets `ended` when its frame is destroyed, so it can be
    // watched after its behaviour is gone.
    Routine Watched(int* ticks, bool* ended) {
        // The loop never leaves this scope by itself, so the destructor runs when the suspended
        // coroutine frame is destroyed. That makes the frame's release visible from outside.
        struct Ends {
            bool* flag;
            ~Ends() { *flag = true; }
        } ends{ended};
        for (;;) {
            ++*ticks;
            co_await NextFrame{};
        }
    }
    void Update() override { log.push_back("update"); }
};

struct Fixture {
    TestEngine t;
    Runner* r = nullptr;
    GameObject* go = nullptr;
    Fixture() {
        Scene& s = t.Load();
        go = &s.CreateObject("runner");
        r = &go->AddComponent<Runner>();
    }
};

}  // namespace

TEST(Routines, ScaledWaitsStretchUnderTimeScaleAndRealWaitsDoNot) {
    Fixture f;
    f.t.time().timeScale = 0.3f;
    f.r->StartCoroutine(f.r->Scaled(1.0));
    f.r->StartCoroutine(f.r->Real(1.0));
    EXPECT_EQ(f.r->log, (std::vector<std::string>{"begin"})) << "a routine runs at once up to its first wait";

    // 1.1 s of real time: the real wait is over, the scaled one (needs 1/0.3 s) is not.
    f.t.StepSeconds(1.1, 0.02);
    EXPECT_EQ(std::count(f.r->log.begin(), f.r->log.end(), "real done"), 1);
    EXPECT_EQ(std::count(f.r->log.begin(), f.r->log.end(), "scaled done"), 0);

    f.t.StepSeconds(3.2 - 1.1, 0.02);
    EXPECT_EQ(std::count(f.r->log.begin(), f.r->log.end(), "scaled done"), 0) << "3.2 s x 0.3 < 1 s";
    // 3.4 s of real time at 0.3 is 1.02 s of game time, just past the wait.
    f.t.StepSeconds(0.2, 0.02);
    EXPECT_EQ(std::count(f.r->log.begin(), f.r->log.end(), "scaled done"), 1);
}

TEST(Routines, ZeroTimeScaleFreezesScaledWaits) {
    Fixture f;
    f.t.time().timeScale = 0.0f;
    f.r->StartCoroutine(f.r->Scaled(0.1));
    f.t.Step(100);
    // An update is still logged in every frame at scale 0; it being the last entry shows that no
    // routine finished after it.
    EXPECT_EQ(f.r->log.back(), "update");
    f.t.time().timeScale = 1.0f;
    // Four steps of 1/30 s give about 0.13 s of game time, enough for the 0.1 s wait that had made
    // no progress so far.
    f.t.Step(4);
    EXPECT_EQ(std::count(f.r->log.begin(), f.r->log.end(), "scaled done"), 1);
}

TEST(Routines, EveryWaitLastsAtLeastUntilTheNextFrame) {
    Fixture f;
    f.r->StartCoroutine(f.r->Ticker());
    EXPECT_EQ(f.r->ticks, 1);
    f.t.Step();
    EXPECT_EQ(f.r->ticks, 2);
    f.t.Step(3);
    EXPECT_EQ(f.r->ticks, 5);

    f.r->log.clear();
    // A wait of zero seconds still suspends, so the code behind it does not run inside
    // StartCoroutine.
    f.r->StartCoroutine(f.r->Scaled(0.0));
    EXPECT_EQ(f.r->log, (std::vector<std::string>{"begin"}));
    f.t.Step();
    EXPECT_EQ(f.r->log, (std::vector<std::string>{"begin", "update", "scaled done"})) << "after Update";
}

TEST(Routines, EndOfFrameComesLaterInTheSameFrame) {
    Fixture f;
    f.t.Step();
    // Read before the step, so the routine, which finishes in the next frame, has to report one
    // more than this.
    uint64_t frame = f.t.time().frameCount();
    f.r->log.clear();
    f.r->StartCoroutine(f.r->AtEnd());
    EXPECT_TRUE(f.r->log.empty());
    f.t.Step();
    EXPECT_EQ(f.r->log, (std::vector<std::string>{"update", "end of frame " + std::to_string(frame + 1)}));
}

TEST(Routines, StopWithTheirObjectButNotWithTheBehaviour) {
    Fixture f;
    f.r->StartCoroutine(f.r->Ticker());
    f.r->SetEnabled(false);
    f.t.Step(2);
    // One tick from starting plus one for each of the two frames.
    EXPECT_EQ(f.r->ticks, 3) << "disabling the behaviour does not stop its routines";

    f.go->SetActive(false);
    f.t.Step(2);
    EXPECT_EQ(f.r->ticks, 3) << "deactivating the object does";
    // The routine is removed and not merely paused, so switching the object on again does not
    // bring it back.
    EXPECT_EQ(f.t.scene().routineCount(), 0u);

    f.go->SetActive(true);
    // A default-made handle stands for no routine; differing from it means that the start was
    // accepted.
    EXPECT_FALSE(f.r->StartCoroutine(f.r->Ticker()) == RoutineHandle{}) << "active again: may start";
    f.t.scene().Destroy(*f.go);
    f.t.Step(2);
    EXPECT_EQ(f.t.scene().routineCount(), 0u) << "destroyed with its object";
}

TEST(Routines, CannotStartOnAnInactiveObject) {
    Fixture f;
    f.go->SetActive(false);
    RoutineHandle h = f.r->StartCoroutine(f.r->Ticker());
    EXPECT_FALSE(h);
    // Calling Ticker() only creates the routine. Its body is entered when StartCoroutine accepts
    // it, so a refused start leaves no side effects.
    EXPECT_EQ(f.r->ticks, 0);
    EXPECT_EQ(f.t.scene().routineCount(), 0u);
}

TEST(Routines, StopByHandleAndFromInside) {
    Fixture f;
    RoutineHandle ticker = f.r->StartCoroutine(f.r->Ticker());
    f.t.Step();
    f.r->StopCoroutine(ticker);
    f.t.Step(3);
    // One tick on starting and one from the single step; the three steps after the stop add none.
    EXPECT_EQ(f.r->ticks, 2);

    f.r->log.clear();
    RoutineHandle self;
    // The handle is declared first so that its address can be passed in, and it is assigned before
    // any step resumes the routine to read it.
    self = f.r->StartCoroutine(f.r->StopsItself(&self));
    f.t.Step(3);
    EXPECT_EQ(std::count(f.r->log.begin(), f.r->log.end(), "b"), 1);
    EXPECT_EQ(std::count(f.r->log.begin(), f.r->log.end(), "never"), 0);
    EXPECT_EQ(f.t.scene().routineCount(), 0u);
}

TEST(Routines, EndWithTheScene) {
    TestEngine t;
    Scene& s = t.Load();
    auto& r = s.CreateObject("r").AddComponent<Runner>();
    // The counters live in the test and not in the Runner, because loading another scene destroys
    // the Runner.
    int ticks = 0;
    bool ended = false;
    r.StartCoroutine(r.Watched(&ticks, &ended));
    // A wait of 100 s cannot end during these steps, so one routine is deep in a long wait when
    // its scene goes away.
    r.StartCoroutine(r.Scaled(100));
    t.Step(2);
    ASSERT_EQ(ticks, 3);
    ASSERT_EQ(s.routineCount(), 2u);
    // From here on s and r refer to destroyed objects, so the checks below read just the test's
    // own variables.
    t.Load();  // another scene: the old one and its routines are gone
    EXPECT_TRUE(ended) << "the routine's frame is destroyed with its scene";
    t.Step(2);
    EXPECT_EQ(ticks, 3) << "and it never runs again";
}
