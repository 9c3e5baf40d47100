// The IK pass: OnAnimatorIK sets goals, the two-bone solver puts the hand on a goal it can
// reach and points the arm straight at one it cannot, rotation goals turn the hand, the
// look-at turns the head, and goals not set again fall away.
#include <gtest/gtest.h>

#include <functional>

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorFrame.h"
#include "platform/core/Mathf.h"
#include "tests/support/TestEngine.h"

using namespace eng;
using testsupport::TestEngine;

namespace {

// Holds the rest pose and asks for the IK pass: whatever moves is the solver's doing.
class StillController : public AnimatorController {
public:
    std::span<const BoneSpec> Bones() const override {
        static const BoneSpec bones[] = {
            {"Chest", HumanBodyBones::Chest},
            {"Chest/Head", HumanBodyBones::Head},
            {"Chest/Arm", HumanBodyBones::RightUpperArm},
            {"Chest/Arm/Forearm", HumanBodyBones::RightLowerArm},
            {"Chest/Arm/Forearm/Hand", HumanBodyBones::RightHand},
        };
        return bones;
    }
    std::span<const ParameterSpec> Parameters() const override { return {}; }
    void Reset() override {}
    void Evaluate(AnimatorFrame&) override {}
    bool ikPass() const override { return true; }
};

class Aim : public Behaviour {
public:
    std::function<void(Animator&)> set;
    int calls = 0;
    void OnAnimatorIK(int layer) override {
        ++calls;
        EXPECT_EQ(layer, 0);
        if (set) set(*GetComponent<Animator>());
    }
};

struct ArmRig {
    Transform* shoulder = nullptr;
    Transform* elbow = nullptr;
    Transform* hand = nullptr;
    Transform* head = nullptr;
    Aim* aim = nullptr;
};

// A shoulder at (0.2, 1.4, 0) with upper arm and forearm of 0.3 each; `bent` puts the elbow
// a little behind the line so the arm starts folded, otherwise it hangs straight.
ArmRig Build(Scene& s, bool bent) {
    ArmRig r;
    GameObject& body = s.CreateObject("Body");
    GameObject& chest = s.CreateObject("Chest", &body.transform());
    chest.transform().SetLocalPosition({0, 1.2f, 0});
    GameObject& head = s.CreateObject("Head", &chest.transform());
    head.transform().SetLocalPosition({0, 0.4f, 0});
    GameObject& arm = s.CreateObject("Arm", &chest.transform());
    arm.transform().SetLocalPosition({0.2f, 0.2f, 0});
    GameObject& fore = s.CreateObject("Forearm", &arm.transform());
    const float z = bent ? -0.05f : 0.0f;
    fore.transform().SetLocalPosition({0, -std::sqrt(0.09f - z * z), z});
    GameObject& hand = s.CreateObject("Hand", &fore.transform());
    hand.transform().SetLocalPosition({0, -std::sqrt(0.09f - z * z), -z});
    r.aim = &body.AddComponent<Aim>();
    body.AddComponent<Animator>(std::make_unique<StillController>());
    r.shoulder = &arm.transform();
    r.elbow = &fore.transform();
    r.hand = &hand.transform();
    r.head = &head.transform();
    return r;
}

float Degrees(Vector3 a, Vector3 b) { return Angle(a, b); }

// Where the folded arm's hand rests.
Vector3 BentRestHand() { return {0.2f, 1.4f - 2.0f * std::sqrt(0.09f - 0.0025f), 0.0f}; }

}  // namespace

TEST(InverseKinematics, HandReachesAReachableGoal) {
    const Vector3 goals[] = {{0.5f, 1.2f, 0.3f}, {0.2f, 1.6f, 0.35f}, {-0.1f, 1.3f, 0.2f}, {0.45f, 1.0f, -0.2f}};
    for (bool bent : {true, false})
        for (Vector3 goal : goals) {
            SCOPED_TRACE(testing::Message() << "bent " << bent << " goal " << goal.x << "," << goal.y << "," << goal.z);
            TestEngine t;
            InstallAnimation(t.engine());
            ArmRig r;
            t.Load([&](Scene& s) { r = Build(s, bent); });
            r.aim->set = [goal](Animator& a) {
                a.SetIKPositionWeight(AvatarIKGoal::RightHand, 1.0f);
                a.SetIKPosition(AvatarIKGoal::RightHand, goal);
            };
            t.Step(2);
            EXPECT_LT(glm::distance(r.hand->position(), goal), 0.02f);
            // The bones keep their lengths.
            EXPECT_NEAR(glm::distance(r.shoulder->position(), r.elbow->position()), 0.3f, 1e-4f);
            EXPECT_NEAR(glm::distance(r.elbow->position(), r.hand->position()), 0.3f, 1e-4f);
        }
}

TEST(InverseKinematics, ArmPointsStraightAtAGoalOutOfReach) {
    const Vector3 goals[] = {{2.0f, 1.4f, 0.0f}, {0.2f, 3.0f, 1.0f}, {-1.0f, 0.5f, 1.5f}};
    for (Vector3 goal : goals) {
        TestEngine t;
        InstallAnimation(t.engine());
        ArmRig r;
        t.Load([&](Scene& s) { r = Build(s, true); });
        r.aim->set = [goal](Animator& a) {
            a.SetIKPositionWeight(AvatarIKGoal::RightHand, 1.0f);
            a.SetIKPosition(AvatarIKGoal::RightHand, goal);
        };
        t.Step(2);
        const Vector3 toGoal = goal - r.shoulder->position();
        EXPECT_LT(Degrees(r.elbow->position() - r.shoulder->position(), toGoal), 0.5f);
        EXPECT_LT(Degrees(r.hand->position() - r.elbow->position(), toGoal), 0.5f);
    }
}

TEST(InverseKinematics, RotationGoalTurnsTheHandAndHalfWeightGoesHalfWay) {
    TestEngine t;
    InstallAnimation(t.engine());
    ArmRig r;
    t.Load([&](Scene& s) { r = Build(s, true); });
    const Vector3 goal{0.4f, 1.3f, 0.3f};
    const Quaternion grip = Euler(30, 60, 10);
    float weight = 1.0f;
    r.aim->set = [&](Animator& a) {
        a.SetIKPositionWeight(AvatarIKGoal::RightHand, weight);
        a.SetIKPosition(AvatarIKGoal::RightHand, goal);
        a.SetIKRotationWeight(AvatarIKGoal::RightHand, weight);
        a.SetIKRotation(AvatarIKGoal::RightHand, grip);
    };
    t.Step(2);
    EXPECT_LT(Angle(r.hand->rotation(), grip), 0.1f);

    // Half weight: the hand stops half way between the pose and the goal.
    weight = 0.5f;
    t.Step(1);
    const Vector3 rest = BentRestHand();
    EXPECT_LT(glm::distance(r.hand->position(), rest + (goal - rest) * 0.5f), 0.02f);
}

TEST(InverseKinematics, GoalsHoldOnlyForThePassThatSetsThem) {
    TestEngine t;
    InstallAnimation(t.engine());
    ArmRig r;
    t.Load([&](Scene& s) { r = Build(s, true); });
    const Vector3 rest = BentRestHand();
    bool aiming = true;
    r.aim->set = [&](Animator& a) {
        if (!aiming) return;
        a.SetIKPositionWeight(AvatarIKGoal::RightHand, 1.0f);
        a.SetIKPosition(AvatarIKGoal::RightHand, {0.5f, 1.4f, 0.3f});
        a.SetLookAtWeight(1.0f);
        a.SetLookAtPosition({3, 1.6f, 0});
    };
    t.Step(2);
    ASSERT_GT(glm::distance(r.hand->position(), rest), 0.3f);
    aiming = false;
    t.Step(1);
    EXPECT_LT(glm::distance(r.hand->position(), rest), 1e-4f);
    EXPECT_LT(Angle(r.head->rotation(), Quaternion{1, 0, 0, 0}), 0.01f);
    EXPECT_EQ(r.aim->calls, 3);
}

TEST(InverseKinematics, LookAtTurnsTheHeadByItsWeight) {
    struct Case {
        float weight;
        float degreesLeft;  // between the head's forward and the target afterwards
    };
    // The target is 60 degrees to the right of straight ahead, level with the head.
    for (Case c : {Case{1.0f, 0.0f}, Case{0.5f, 30.0f}, Case{0.0f, 60.0f}}) {
        SCOPED_TRACE(c.weight);
        TestEngine t;
        InstallAnimation(t.engine());
        ArmRig r;
        t.Load([&](Scene& s) { r = Build(s, true); });
        const Vector3 head{0, 1.6f, 0};
        const Vector3 target = head + Vector3{std::sin(60 * kDeg2Rad), 0, std::cos(60 * kDeg2Rad)} * 2.0f;
        r.aim->set = [&](Animator& a) {
            a.SetLookAtWeight(c.weight);
            a.SetLookAtPosition(target);
        };
        t.Step(2);
        EXPECT_NEAR(Degrees(r.head->forward(), target - r.head->position()), c.degreesLeft, 0.5f);
    }
}
