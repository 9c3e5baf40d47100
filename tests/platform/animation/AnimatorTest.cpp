// The animator's contract: parameters by name, the pose from its controller, root motion only
// when switched on, events and state entries reaching live listeners, and Rebind.
#include <gtest/gtest.h>

#include <vector>

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorFrame.h"
#include "platform/core/Mathf.h"
#include "tests/support/TestEngine.h"

using namespace eng;
using testsupport::TestEngine;

namespace {

// Slides its root forward at "Speed" units per second and swings "Arm" by 90 degrees a
// second; says "Tick" on every whole second and enters "Run" when "Go" turns on.
class SlideController : public AnimatorController {
public:
    std::span<const BoneSpec> Bones() const override {
        static const BoneSpec bones[] = {{"Arm"}, {"Missing"}};
        return bones;
    }
    std::span<const ParameterSpec> Parameters() const override {
        static const ParameterSpec p[] = {{"Speed", ParameterType::Float, 2.0f}, {"Go", ParameterType::Bool, 0.0f}};
        return p;
    }
    void Reset() override {
        clock = 0.0f;
        running = false;
    }
    void Evaluate(AnimatorFrame& f) override {
        const float before = clock;
        clock += f.deltaTime();
        if (static_cast<int>(clock) > static_cast<int>(before)) f.Event("Tick");
        if (f.Bool(1) && !running) f.EnterState("Run");
        running = f.Bool(1);
        f.MoveRoot(kForward * (f.Float(0) * f.deltaTime()));
        f.Pose(0).rotation = f.Rest(0).rotation * AngleAxis(90.0f * clock, kUp);
        f.Pose(1).position = Vector3{99.0f};  // unbound: must go nowhere
    }
    float clock = 0.0f;
    bool running = false;
};

struct Rig {
    GameObject* root = nullptr;
    GameObject* arm = nullptr;
    Animator* animator = nullptr;
};

Rig Build(Scene& s) {
    Rig r;
    r.root = &s.CreateObject("Body");
    r.root->transform().SetRotation(Euler(0, 90, 0));  // facing +X
    r.arm = &s.CreateObject("Arm", &r.root->transform());
    r.arm->transform().SetLocalPosition({0.3f, 1.0f, 0.0f});
    r.animator = &r.root->AddComponent<Animator>(std::make_unique<SlideController>());
    return r;
}

class Listener : public Behaviour {};

}  // namespace

TEST(Animator, ParametersByNameWithDefaultsAndUnknownNamesIgnored) {
    TestEngine t;
    InstallAnimation(t.engine());
    Rig r;
    t.Load([&](Scene& s) { r = Build(s); });
    Animator& a = *r.animator;
    EXPECT_FLOAT_EQ(a.GetFloat("Speed"), 2.0f);
    EXPECT_FALSE(a.GetBool("Go"));
    a.SetFloat("Speed", 5.0f);
    a.SetBool("Go", true);
    a.SetFloat("Nope", 3.0f);
    EXPECT_FLOAT_EQ(a.GetFloat("Speed"), 5.0f);
    EXPECT_TRUE(a.GetBool("Go"));
    EXPECT_EQ(a.GetFloat("Nope"), 0.0f);
    EXPECT_FALSE(a.GetBool("Nope"));
}

TEST(Animator, RootMotionMovesTheObjectOnlyWhenOn) {
    struct Case {
        bool rootMotion;
        Vector3 expected;  // after one second at 2 units per second, facing +X
    };
    for (Case c : {Case{true, {2, 0, 0}}, Case{false, {0, 0, 0}}}) {
        SCOPED_TRACE(c.rootMotion);
        TestEngine t;
        InstallAnimation(t.engine());
        Rig r;
        t.Load([&](Scene& s) { r = Build(s); });
        r.animator->applyRootMotion = c.rootMotion;
        t.Step(31, 1.0 / 30.0);  // the first update has no step
        EXPECT_NEAR(glm::distance(r.root->transform().position(), c.expected), 0.0f, 1e-3f);
        // The pose plays either way.
        EXPECT_NEAR(Angle(r.arm->transform().localRotation(), Quaternion{1, 0, 0, 0}), 90.0f, 0.5f);
        EXPECT_NEAR(glm::distance(r.arm->transform().localPosition(), Vector3{0.3f, 1.0f, 0.0f}), 0.0f, 1e-6f);
    }
}

TEST(Animator, DisabledOrInactiveAnimatorsHoldStill) {
    TestEngine t;
    InstallAnimation(t.engine());
    Rig r;
    t.Load([&](Scene& s) { r = Build(s); });
    r.animator->applyRootMotion = true;
    r.animator->SetEnabled(false);
    t.Step(30);
    EXPECT_NEAR(glm::length(r.root->transform().position()), 0.0f, 1e-6f);
    r.animator->SetEnabled(true);
    t.Step(16);
    EXPECT_GT(r.root->transform().position().x, 0.9f);
}

TEST(Animator, EventsAndStateEntriesReachLiveListenersOnce) {
    TestEngine t;
    InstallAnimation(t.engine());
    Rig r;
    Listener* kept = nullptr;
    Listener* dropped = nullptr;
    int ticks = 0, droppedTicks = 0, runs = 0;
    t.Load([&](Scene& s) {
        r = Build(s);
        kept = &r.root->AddComponent<Listener>();
        dropped = &s.CreateObject("other").AddComponent<Listener>();
    });
    r.animator->AddEventListener("Tick", *kept, [&] { ++ticks; });
    r.animator->AddEventListener("Tick", *dropped, [&] { ++droppedTicks; });
    r.animator->AddStateEnterListener("Run", *kept, [&] { ++runs; });
    t.Step(33);  // a little over one second: exactly one tick
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(droppedTicks, 1);
    t.scene().Destroy(dropped->gameObject());
    r.animator->SetBool("Go", true);
    t.Step(30);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(droppedTicks, 1);
    EXPECT_EQ(runs, 1);  // entered once, not once per frame
}

TEST(Animator, RebindReturnsToTheInitialState) {
    TestEngine t;
    InstallAnimation(t.engine());
    Rig r;
    t.Load([&](Scene& s) { r = Build(s); });
    int runs = 0;
    Listener& l = r.root->AddComponent<Listener>();
    r.animator->AddStateEnterListener("Run", l, [&] { ++runs; });
    r.animator->SetFloat("Speed", 7.0f);
    r.animator->SetBool("Go", true);
    t.Step(10);
    ASSERT_EQ(runs, 1);
    r.animator->Rebind();
    EXPECT_FLOAT_EQ(r.animator->GetFloat("Speed"), 2.0f);
    EXPECT_FALSE(r.animator->GetBool("Go"));
    EXPECT_NEAR(Angle(r.arm->transform().localRotation(), Quaternion{1, 0, 0, 0}), 0.0f, 1e-3f);
    r.animator->SetBool("Go", true);
    t.Step(1);
    EXPECT_EQ(runs, 2);  // the controller started over, so the state is entered again
}
