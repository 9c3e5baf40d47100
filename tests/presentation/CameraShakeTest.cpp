/*
 * Shakes a camera in a loaded test scene and checks its local position frame by frame. Rig leaves
 * the component disabled, and Request sets amount and duration before enabling it, so a shake
 * starts with its values in place. Both tests end on the exact pose (1, 2, 3), because even a
 * small leftover offset would add up over many shakes.
 */
#include "presentation/CameraShake.h"

#include <gtest/gtest.h>

#include "tests/support/TestEngine.h"

using namespace game;

namespace {

struct Rig {
    testsupport::TestEngine t;
    CameraShake* shake = nullptr;
    Transform* cam = nullptr;

    Rig() {
        t.Load([&](Scene& s) {
            GameObject& go = s.CreateObject("Camera");
            cam = &go.transform();
            cam->SetLocalPosition({1, 2, 3});
            shake = &go.AddComponent<CameraShake>();
            shake->SetEnabled(false);
        });
    }
    void Request(float amount, float duration) {
        shake->shakeAmount = amount;
        shake->shakeDuration = duration;
        shake->SetEnabled(true);
    }
};

}  // namespace

TEST(CameraShake, JittersWithinTheAmountThenRestoresAndSwitchesOff) {
    Rig r;
    r.Request(0.5f, 0.2f);
    bool moved = false;
    for (int i = 0; i < 5; ++i) {  // 5 frames of 1/30 s: still inside 0.2 s
        r.t.Step();
        const float d = glm::distance(r.cam->localPosition(), Vector3(1, 2, 3));
        EXPECT_LE(d, 0.5f + 1e-5f);
        moved = moved || d > 0.0f;
    }
    EXPECT_TRUE(moved);
    // Eight frames in all make 0.27 s, past the 0.2 s asked for.
    r.t.Step(3);
    EXPECT_FALSE(r.shake->enabled());
    EXPECT_EQ(r.cam->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(r.shake->shakeDuration, 0.0f);
}

TEST(CameraShake, ARequestDuringAShakeKeepsThePoseFromBeforeIt) {
    Rig r;
    r.Request(0.5f, 1.0f);
    r.t.Step(2);
    r.Request(0.2f, 0.1f);  // moved camera now, but the rest pose stays the first one
    r.t.Step(10);
    EXPECT_FALSE(r.shake->enabled());
    EXPECT_EQ(r.cam->localPosition(), Vector3(1, 2, 3));
}
