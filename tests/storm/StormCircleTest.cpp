#include "storm/StormCircle.h"

#include <gtest/gtest.h>

#include "platform/ui/Text.h"
#include "save/SaveKeys.h"
#include "tests/support/TestEngine.h"

using namespace game;

namespace {

// A storm whose circles are unit-diameter discs scaled to their size, with rim points at
// local x = 0.5, as the match scene authors them.
struct StormRig {
    testsupport::TestEngine t;
    StormCircle* storm = nullptr;
    eng::Text* warnText = nullptr;
    GameObject* warnObj = nullptr;
    GameObject* moveObj = nullptr;

    explicit StormRig(std::vector<float> wait, std::vector<float> move, std::vector<float> sizes, int mode = 0,
                      float startSize = 400.0f) {
        Set(t.prefs(), game::kGameMode, mode);
        t.Load([&](Scene& s) {
            GameObject& go = s.CreateObject("Storm");
            storm = &go.AddComponent<StormCircle>();
            auto circle = [&](const char* name, const char* rim, float size) -> std::pair<Transform*, Transform*> {
                GameObject& c = s.CreateObject(name);
                c.transform().SetLocalScale(Vector3(size, 1, size));
                GameObject& r = s.CreateObject(rim, &c.transform());
                r.transform().SetLocalPosition({0.5f, 0, 0});
                return {&c.transform(), &r.transform()};
            };
            auto [moving, movingRim] = circle("Moving", "EndTarget", startSize);
            auto [target, targetRim] = circle("Target", "EndTargetCircle", startSize);
            storm->MovingCircle = moving;
            storm->EndTarget = movingRim;
            storm->TargetCircle = target;
            storm->EndTargetCircle = targetRim;
            const size_t n = wait.size();
            storm->WaitTime = wait;
            storm->MoveTime = move;
            storm->Speeds.assign(n, 1.0f);
            storm->Reward.assign(n, 0);
            storm->Damage.assign(n, 1.0f);
            storm->StoppingDist.assign(n, 5.0f);
            storm->RotationSpeed.assign(n, 3.0f);
            for (float size : sizes) storm->FinalSizes.push_back(Vector3(size, 1, size));
            warnObj = &s.CreateObject("Warn");
            warnText = &warnObj->AddComponent<eng::Text>();
            moveObj = &s.CreateObject("Move");
            moveObj->AddComponent<eng::Text>();
            moveObj->SetActive(false);
            storm->StormWarnObj = warnObj;
            storm->StormWarnText = warnText;
            storm->StormMoveObj = moveObj;
            storm->StormMoveText = moveObj->GetComponent<eng::Text>();
            storm->Calculate();
        });
        t.Step();  // Start
    }

    // One frame of the match: the frame's time passes, then the match advances the storm.
    // The default step is exact in binary, so the frame counts below are exact.
    void Frame(double dt = 0.125) {
        t.Step(1, dt);
        storm->ManualUpdate();
    }
    float movingSize() const { return storm->MovingCircle->localScale().x; }
};

}  // namespace

TEST(StormCircle, WaitsThenMovesOntoTheTargetInExactlyItsMoveTime) {
    StormRig r({2.0f, 1.0f}, {4.0f, 1.0f}, {200.0f, 100.0f});
    int waiting = 0;
    while (r.storm->timestamp() > 0.0f) {
        r.Frame();
        ++waiting;
        EXPECT_TRUE(r.warnObj->activeSelf());
    }
    EXPECT_EQ(waiting, 16);
    EXPECT_FLOAT_EQ(r.movingSize(), 400.0f);

    for (int i = 0; i < 16; ++i) r.Frame();  // 2 s of 4
    EXPECT_NEAR(r.movingSize(), 300.0f, 1e-3f);
    EXPECT_TRUE(r.moveObj->activeSelf());
    EXPECT_FALSE(r.warnObj->activeSelf());
    for (int i = 0; i < 16; ++i) r.Frame();
    EXPECT_NEAR(r.movingSize(), 200.0f, 1e-3f);
    EXPECT_EQ(r.storm->Which, 0);

    const Vector3 oldTarget = r.storm->TargetCircle->position();
    const float radius = r.storm->Radius;
    r.Frame();  // arrived: the next phase begins
    EXPECT_EQ(r.storm->Which, 1);
    EXPECT_EQ(r.storm->TargetCircle->localScale().x, 100.0f);
    EXPECT_LE(glm::distance(r.storm->TargetCircle->position(), oldTarget), radius / 1.5f + 1e-3f);
    EXPECT_EQ(r.storm->TargetCircle->position().y, 0.0f);
}

TEST(StormCircle, PhaseEdgeCases) {
    {   // no wait: it moves on the frame the phase begins
        StormRig r({0.0f}, {1.0f}, {200.0f});
        r.Frame();
        EXPECT_LT(r.movingSize(), 400.0f);
    }
    {   // a phase whose size the circle already has is skipped at once
        StormRig r({0.5f, 5.0f, 1.0f}, {1.0f, 5.0f, 1.0f}, {200.0f, 200.0f, 100.0f});
        for (int i = 0; i < 100 && r.storm->Which == 0; ++i) r.Frame();
        ASSERT_EQ(r.storm->Which, 1);  // phase 1's size is the size the circle has now
        r.Frame();
        EXPECT_EQ(r.storm->Which, 2);
    }
    {   // three phases: the storm advances twice and stays in the last one
        StormRig r({0.1f, 0.1f, 0.1f}, {0.2f, 0.2f, 0.2f}, {300.0f, 200.0f, 100.0f});
        for (int i = 0; i < 200; ++i) r.Frame();
        EXPECT_EQ(r.storm->Which, 2);
        EXPECT_NEAR(r.movingSize(), 100.0f, 1e-3f);
        EXPECT_LT(r.storm->TheTime(), 0.0f);  // the movement countdown keeps running
    }
}

TEST(StormCircle, CountdownRoundsHalvesToEven) {
    struct Case {
        float left;
        const char* shown;
    };
    for (Case c : {Case{2.5f, "2 s"}, Case{3.5f, "4 s"}, Case{2.4f, "2 s"}}) {
        StormRig r({c.left + 0.25f}, {1.0f}, {200.0f});
        r.Frame(0.25);
        EXPECT_EQ(r.warnText->text(), c.shown) << c.left;
    }
}

TEST(StormCircle, LongModesStretchEveryTimeButTheFirstWait) {
    StormRig r({60.0f}, {30.0f}, {200.0f}, 5);
    int frames = 0;
    while (r.storm->timestamp() > 0.0f) {
        r.Frame(0.25);
        ++frames;
    }
    EXPECT_EQ(frames, 240);  // 60 s
    frames = 0;
    while (r.movingSize() > 200.0f + 1e-3f) {
        r.Frame(0.25);
        ++frames;
    }
    EXPECT_EQ(frames, 600);  // 150 s
}
