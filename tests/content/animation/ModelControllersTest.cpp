// The small controllers: a pod opens once its animator is switched on, a popup punches its
// scale and replays on Rebind, and the rating prompt's model hops while "Play" is on.
#include <gtest/gtest.h>

#include <string>

#include "content/animation/PlayController.h"
#include "content/animation/PodController.h"
#include "content/animation/PopupController.h"
#include "content/models/PodLooks.h"
#include "content/models/PodRig.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/core/Mathf.h"
#include "tests/support/TestEngine.h"

using namespace eng;
using testsupport::TestEngine;

// One door's turn is measured against the rotation it was built with, in three stages: animator
// off, part way through opening, and finished.
TEST(PodController, OpensOnlyOnceItsAnimatorIsSwitchedOn) {
    TestEngine t;
    InstallAnimation(t.engine());
    GameObject* pod = nullptr;
    Animator* animator = nullptr;
    const content::PodLook& look = content::PodLooks()[2];
    t.Load([&](Scene& s) {
        pod = &s.CreateObject("Pod");
        animator = &content::BuildPodRig(*pod, look, {});
    });
    Transform* door = pod->transform().Find("Door1");
    ASSERT_NE(door, nullptr);
    const Quaternion closed = door->localRotation();
    t.Step(30);
    EXPECT_LT(Angle(door->localRotation(), closed), 1e-3f);  // falling, still shut

    animator->SetEnabled(true);
    t.Step(6);  // part way
    const float partWay = Angle(door->localRotation(), closed);
    EXPECT_GT(partWay, 20.0f);
    // The margin above the final angle allows a swing that overshoots before it settles.
    EXPECT_LT(partWay, content::PodController::kOpenDegrees + 15.0f);
    t.Step(30);
    EXPECT_NEAR(Angle(door->localRotation(), closed), content::PodController::kOpenDegrees, 0.5f);
    // Every door falls outward: its top now leans away from the pod's axis.
    for (int i = 0; i < look.doors; ++i) {
        Transform* d = pod->transform().Find("Door" + std::to_string(i));
        // Dropping the height leaves the horizontal offset from the pod's axis: a door at (0.3, 1,
        // 0) gives (0.3, 0, 0).
        const Vector3 out = d->localPosition() - Vector3{0, d->localPosition().y, 0};
        // Both vectors have unit length, so the dot product is a cosine: above 0.9 the door's up
        // axis lies within about 26 degrees of straight outward.
        EXPECT_GT(glm::dot(d->localRotation() * kUp, glm::normalize(out)), 0.9f) << i;
    }
}

TEST(PopupController, PunchesItsScaleAndReplaysOnRebind) {
    TestEngine t;
    InstallAnimation(t.engine());
    GameObject* popup = nullptr;
    Animator* animator = nullptr;
    t.Load([&](Scene& s) {
        popup = &s.CreateObject("Popup");
        // A size other than 1 shows that the punch multiplies the authored scale. A controller
        // writing plain scales would settle at 1 and fail.
        popup->transform().SetLocalScale(Vector3{2.0f});
        animator = &popup->AddComponent<Animator>(std::make_unique<content::PopupController>());
    });
    // Samples the scale after each of 20 steps and keeps the largest as a multiple of the authored
    // size, so a peak of 1.15 means a local scale of 2.3.
    auto play = [&](float& peak) {
        peak = 0.0f;
        for (int f = 0; f < 20; ++f) {
            t.Step();
            peak = std::max(peak, popup->transform().localScale().x / 2.0f);
        }
    };
    float peak;
    play(peak);
    EXPECT_GT(peak, 1.15f);
    EXPECT_NEAR(popup->transform().localScale().x, 2.0f, 1e-4f);  // settles at the authored size

    animator->Rebind();
    t.Step();  // the replay starts from nothing
    // This limit is on the raw scale, so it is 2.5 percent of the authored 2.
    EXPECT_LT(popup->transform().localScale().x, 0.05f);
    play(peak);
    EXPECT_GT(peak, 1.15f);
    EXPECT_NEAR(popup->transform().localScale().x, 2.0f, 1e-4f);
}

TEST(PlayController, HopsWhilePlayIsOnAndComesToRestAfter) {
    TestEngine t;
    InstallAnimation(t.engine());
    GameObject* body = nullptr;
    Animator* animator = nullptr;
    t.Load([&](Scene& s) {
        GameObject& root = s.CreateObject("Prompt");
        body = &s.CreateObject("Body", &root.transform());
        // The raised start shows that the hop is added to the rest height and does not replace it.
        body->transform().SetLocalPosition({0, 0.5f, 0});
        animator = &root.AddComponent<Animator>(std::make_unique<content::PlayController>());
    });
    // Steps the engine and returns the largest rise above the rest height. It starts from 0, so a
    // dip below rest reads as 0.
    auto highest = [&](int frames) {
        float h = 0.0f;
        for (int f = 0; f < frames; ++f) {
            t.Step();
            h = std::max(h, body->transform().localPosition().y - 0.5f);
        }
        return h;
    };
    EXPECT_LT(highest(30), 1e-5f);
    animator->SetBool("Play", true);
    EXPECT_GT(highest(30), 0.1f);
    animator->SetBool("Play", false);
    // Called for its steps alone; the height it returns would still include the end of the last
    // hop.
    highest(40);  // a half turn at most left to finish
    EXPECT_NEAR(body->transform().localPosition().y, 0.5f, 1e-5f);
    // The rotation must return to identity as well, since a body back at its height could still be
    // left turned.
    EXPECT_LT(Angle(body->transform().localRotation(), Quaternion{1, 0, 0, 0}), 1e-3f);
}
