// The humanoid controller: the locomotion blend follows "X" and "V" in every direction, each
// foot landing is one step event, and both deaths lie the body down, the launch one carried
// by root motion along an arc that lands.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/animation/HumanoidController.h"
#include "platform/animation/AnimationSystem.h"
#include "tests/content/animation/BodyFixture.h"
#include "tests/support/TestEngine.h"

using namespace eng;
using bodyfixture::Body;
using testsupport::TestEngine;
using B = HumanBodyBones;

namespace {

class Ears : public Behaviour {};

struct Gait {
    Vector2 lean{0.0f};          // mean head-over-hips offset in the body's axes (x, z)
    float along = 0.0f;          // range of the left foot's travel along the motion
    float across = 0.0f;         // and across it
    float highestLift = 0.0f;
    float chestTurn = 0.0f;      // largest chest turn from rest, degrees
};

Gait Measure(float x, float v, float seconds = 2.0f) {
    TestEngine t;
    InstallAnimation(t.engine());
    Body b;
    t.Load([&](Scene& s) { b = bodyfixture::Character(s, 0, {3, 0, 1}, 40.0f); });
    b.animator->SetFloat("X", x);
    b.animator->SetFloat("V", v);
    t.Step(30);  // settle into the gait
    Gait r;
    const float len = std::sqrt(x * x + v * v);
    const Vector2 dir = len > 0 ? Vector2{x, v} / len : Vector2{0, 1};
    const Vector2 side{dir.y, -dir.x};
    float lo = 1e9f, hi = -1e9f, lo2 = 1e9f, hi2 = -1e9f;
    const int frames = static_cast<int>(seconds * 30);
    for (int f = 0; f < frames; ++f) {
        t.Step();
        const Vector3 lean = b.Local(B::Head) - b.Local(B::Hips);
        r.lean += Vector2{lean.x, lean.z} / static_cast<float>(frames);
        const Vector3 foot = b.Local(B::LeftFoot);
        const float a = glm::dot(Vector2{foot.x, foot.z}, dir), c = glm::dot(Vector2{foot.x, foot.z}, side);
        lo = std::min(lo, a), hi = std::max(hi, a), lo2 = std::min(lo2, c), hi2 = std::max(hi2, c);
        r.highestLift = std::max({r.highestLift, b.FootLift(B::LeftFoot), b.FootLift(B::RightFoot)});
        r.chestTurn = std::max(r.chestTurn, Angle(b.animator->GetBoneTransform(B::Chest)->localRotation(), Quaternion{1, 0, 0, 0}));
    }
    r.along = hi - lo;
    r.across = hi2 - lo2;
    return r;
}

}  // namespace

TEST(HumanoidController, StandingStillIdles) {
    const Gait r = Measure(0, 0);
    EXPECT_LT(glm::length(r.lean), 0.03f);
    EXPECT_LT(r.highestLift, 0.002f);  // feet stay planted
    EXPECT_LT(r.along, 0.002f);
    EXPECT_GT(r.chestTurn, 0.3f);  // but it breathes
}

TEST(HumanoidController, LeansAndStridesTowardTheMotionInEveryDirection) {
    const Vector2 motions[] = {{3, 0}, {-3, 0}, {0, 3}, {0, -2}, {2, 2}, {-1.5f, -1.5f}, {1, 0}};
    for (Vector2 m : motions) {
        SCOPED_TRACE(testing::Message() << "X " << m.x << " V " << m.y);
        const Gait r = Measure(m.x, m.y);
        const Vector2 dir = glm::normalize(m);
        EXPECT_GT(glm::length(r.lean), 0.04f);
        EXPECT_GT(glm::dot(glm::normalize(r.lean), dir), std::cos(15.0f * kDeg2Rad));
        EXPECT_GT(r.along, 0.2f);
        EXPECT_GT(r.along, 2.5f * r.across);
        EXPECT_GT(r.highestLift, 0.05f);
    }
}

TEST(HumanoidController, RunningLeansAndLiftsMoreThanWalking) {
    const Gait walk = Measure(0, 1), run = Measure(0, 3.3f);
    EXPECT_GT(glm::length(run.lean), 1.5f * glm::length(walk.lean));
    EXPECT_GT(run.highestLift, 1.5f * walk.highestLift);
}

TEST(HumanoidController, OneStepEventPerFootLanding) {
    struct Case {
        bool zombie;
        float v;
    };
    for (Case c : {Case{false, 1.0f}, Case{false, 3.0f}, Case{true, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << "zombie " << c.zombie << " V " << c.v);
        TestEngine t;
        InstallAnimation(t.engine());
        Body b;
        Ears* ears = nullptr;
        t.Load([&](Scene& s) {
            b = c.zombie ? bodyfixture::Zombie(s) : bodyfixture::Character(s);
            ears = &b.root->AddComponent<Ears>();
        });
        int events = 0;
        b.animator->AddEventListener("FootStep", *ears, [&] { ++events; });
        b.animator->SetFloat("V", c.v);
        int landings = 0, mismatched = 0;
        bool lifted[2] = {false, false};
        for (int f = 0; f < 120; ++f) {
            const int before = events;
            t.Step();
            int landedNow = 0;
            const B feet[2] = {B::LeftFoot, B::RightFoot};
            for (int i = 0; i < 2; ++i) {
                const float lift = b.FootLift(feet[i]);
                if (lift >= content::HumanoidController::kStepLift) lifted[i] = true;
                if (lifted[i] && lift < 1e-4f) {  // down: planted feet sit on the ground exactly
                    lifted[i] = false;
                    ++landedNow;
                }
            }
            landings += landedNow;
            if (events - before != landedNow) ++mismatched;
        }
        EXPECT_GE(landings, 6);
        EXPECT_EQ(events, landings);
        EXPECT_EQ(mismatched, 0);  // each event came in the frame its foot landed
    }
}

TEST(HumanoidController, FallOverDeathLiesDownInPlaceWithOneThud) {
    TestEngine t;
    InstallAnimation(t.engine());
    Body b;
    Ears* ears = nullptr;
    t.Load([&](Scene& s) {
        b = bodyfixture::Character(s, 0, {2, 0, 2}, 90.0f);
        ears = &b.root->AddComponent<Ears>();
    });
    int thuds = 0, deaths = 0;
    b.animator->AddEventListener("Thud", *ears, [&] { ++thuds; });
    b.animator->AddStateEnterListener("Die", *ears, [&] { ++deaths; });
    b.animator->applyRootMotion = true;
    b.animator->SetFloat("V", 3);
    t.Step(15);
    b.animator->SetBool("IsDead", true);
    t.Step(15);  // half a second: still on the way down
    EXPECT_EQ(thuds, 0);
    t.Step(45);
    EXPECT_EQ(thuds, 1);
    EXPECT_EQ(deaths, 1);
    EXPECT_LT(b.animator->GetBoneTransform(B::Head)->position().y, 0.4f);
    EXPECT_NEAR(glm::distance(b.root->transform().position(), Vector3{2, 0, 2}), 0.0f, 1e-5f);
}

// The blow turns the body to the shot's heading, so "ahead" is away from the shooter.
TEST(HumanoidController, LaunchDeathHurlsTheBodyAheadInAnArcAndLandsItFaceDown) {
    struct Case {
        bool rootMotion;
    };
    for (Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.rootMotion);
        TestEngine t;
        InstallAnimation(t.engine());
        Body b;
        Ears* ears = nullptr;
        const Vector3 start{4, 0, -2};
        t.Load([&](Scene& s) {
            b = bodyfixture::Character(s, 0, start, 90.0f);  // facing +X, the way the shot flew
            ears = &b.root->AddComponent<Ears>();
        });
        int thuds = 0, thudFrame = -1;
        int frame = 0;
        b.animator->AddEventListener("Thud", *ears, [&] { ++thuds, thudFrame = frame; });
        b.animator->applyRootMotion = c.rootMotion;
        t.Step(5);
        b.animator->SetBool("FlyDeath", true);
        b.animator->SetBool("IsDead", true);
        float peak = 0.0f, lowest = 0.0f;
        int landedFrame = -1;
        std::vector<Vector3> path;
        for (frame = 0; frame < 75; ++frame) {
            t.Step();
            const Vector3 p = b.root->transform().position();
            path.push_back(p);
            peak = std::max(peak, p.y - start.y);
            lowest = std::min(lowest, p.y - start.y);
            if (landedFrame < 0 && frame > 2 && p.y - start.y < 1e-3f) landedFrame = frame;
        }
        const Vector3 end = b.root->transform().position();
        EXPECT_LT(b.animator->GetBoneTransform(B::Head)->position().y - end.y, 0.4f);  // lying down
        EXPECT_EQ(thuds, 1);
        if (!c.rootMotion) {
            EXPECT_NEAR(glm::distance(end, start), 0.0f, 1e-5f);
            continue;
        }
        EXPECT_GT(peak, 0.6f);
        EXPECT_GT(lowest, -1e-3f);  // never below the ground it left
        EXPECT_NEAR(end.y, start.y, 0.01f);
        EXPECT_GT(end.x - start.x, 3.5f);             // thrown ahead, away from the shooter
        EXPECT_NEAR(end.z, start.z, 1e-3f);           // straight on, not sideways
        // Tipped the way it flew: the head lies beyond the hips, the face toward the ground.
        const Transform* head = b.animator->GetBoneTransform(B::Head);
        EXPECT_GT(head->position().x - b.animator->GetBoneTransform(B::Hips)->position().x, 0.4f);
        EXPECT_LT(head->forward().y, -0.5f);
        EXPECT_EQ(path[60], path[74]);                // and at rest
        EXPECT_EQ(thudFrame, landedFrame);            // the thud is the touchdown
    }
}
