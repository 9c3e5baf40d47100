// Animating caped characters with IK goals, step events and state hooks allocates nothing in
// a steady frame.
#include <gtest/gtest.h>

#include "platform/animation/AnimationSystem.h"
#include "tests/content/animation/BodyFixture.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TestEngine.h"

using namespace eng;
using testsupport::AllocationScope;
using testsupport::TestEngine;

namespace {

// Sets its right-hand, left-hand and look-at goals anew in every IK callback, so each measured
// frame goes through the IK code as well as the clips. The targets are given in the body's own
// space and turned into world space, so they follow the character when the test moves it.
class Hold : public Behaviour {
public:
    int steps = 0;
    void OnAnimatorIK(int) override {
        Animator& a = *GetComponent<Animator>();
        const Vector3 grip = transform().TransformPoint({0.2f, 1.2f, 0.4f});
        a.SetIKPositionWeight(AvatarIKGoal::RightHand, 1);
        a.SetIKRotationWeight(AvatarIKGoal::RightHand, 1);
        a.SetIKPosition(AvatarIKGoal::RightHand, grip);
        a.SetIKRotation(AvatarIKGoal::RightHand, transform().rotation());
        a.SetIKPositionWeight(AvatarIKGoal::LeftHand, 1);
        a.SetIKPosition(AvatarIKGoal::LeftHand, grip + transform().TransformDirection({-0.15f, 0, 0.2f}));
        a.SetLookAtWeight(1);
        a.SetLookAtPosition(grip + transform().forward());
    }
};

}  // namespace

TEST(SteadyAnimation, AllocatesNothing) {
    TestEngine t;
    InstallAnimation(t.engine());
    std::vector<bodyfixture::Body> bodies;
    t.Load([&](Scene& s) {
        for (int i = 0; i < 8; ++i) {
            bodies.push_back(bodyfixture::Character(s, i, {2.0f * static_cast<float>(i), 0, 0}, 30.0f * static_cast<float>(i)));
            Hold& h = bodies.back().root->AddComponent<Hold>();
            // Capturing h by reference reaches the component itself, not the loop's local name, so
            // the listener still works after this iteration ends.
            bodies.back().animator->AddEventListener("FootStep", h, [&h] { ++h.steps; });
        }
    });
    int i = 0;
    for (auto& b : bodies) {
        // X cycles through 0, 0.5 and 1, while V climbs from 1.0 to 3.1 over the eight bodies, so
        // they do not all blend alike.
        b.animator->SetFloat("X", 0.5f * static_cast<float>(i % 3));
        b.animator->SetFloat("V", 1.0f + 0.3f * static_cast<float>(i++));
    }
    // These frames run before the scope opens, so first-use allocations are not counted.
    t.Step(30);
    AllocationScope scope;
    t.Step(60);
    // Changing V to zero and shifting the bodies happens inside the scope, so the change of motion
    // must not allocate either.
    for (auto& b : bodies) {
        b.animator->SetFloat("V", 0.0f);
        b.root->transform().Translate({0.1f, 0, 0});
    }
    t.Step(10);
    EXPECT_EQ(scope.count(), 0u);
    // Without this check a zero count could also come from events that never fired.
    EXPECT_GT(bodies[0].root->GetComponent<Hold>()->steps, 0);
}
