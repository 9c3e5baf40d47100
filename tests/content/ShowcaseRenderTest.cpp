// The showcase drawn for real (SDL's offscreen driver): each element shows in its pixels.
#include <gtest/gtest.h>

#include "content/Content.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "tests/support/OffscreenEngine.h"

using namespace eng;
using testsupport::OffscreenEngine;

namespace {

struct Showcase : ::testing::Test {
    std::unique_ptr<OffscreenEngine> r;
    Camera* cam = nullptr;
    void SetUp() override {
        r = std::make_unique<OffscreenEngine>(1280, 720);
        ASSERT_TRUE(r->ok()) << r->error();
        content::Install(r->engine());
        ASSERT_TRUE(content::StartScene(r->engine(), "showcase"));
        r->renderer().SetQualityLevel(3, true);
        r->Step(3);
        cam = Camera::main(r->engine().activeScene());
        ASSERT_NE(cam, nullptr);
    }
    GameObject& Find(const char* name) {
        GameObject* go = r->engine().activeScene().Find(name);
        EXPECT_NE(go, nullptr) << name;
        return *go;
    }
    std::array<int, 3> At(const Texture& shot, Vector3 world) { return OffscreenEngine::Pixel(shot, cam->WorldToScreenPoint(world)); }
};

}  // namespace

TEST_F(Showcase, SunSideIsBrighterThanTheSideAway) {
    const Transform& box = Find("LitBox").transform();
    const Texture& shot = r->Capture();
    // The cube's local +X face is turned toward the sun, its -Z face away; both face the camera.
    const float lit = OffscreenEngine::Luminance(At(shot, box.TransformPoint({0.5f, 0.1f, 0})));
    const float away = OffscreenEngine::Luminance(At(shot, box.TransformPoint({0, 0.1f, -0.5f})));
    EXPECT_GT(lit, away + 40.0f) << lit << " vs " << away;
}

TEST_F(Showcase, TheCubeCastsAShadowOnlyAtLevelsWithShadows) {
    const Transform& box = Find("LitBox").transform();
    const Vector3 sun = Find("Sun").transform().forward();
    // Where the light through the middle of the cube's top meets the ground, nudged past the cube.
    Vector3 top = box.position() + Vector3{0, 1, 0};
    Vector3 ground = top + sun * (top.y / -sun.y) * 0.8f;
    ground.y = 0;
    const float shadowed = OffscreenEngine::Luminance(At(r->Capture(), ground));
    r->renderer().SetQualityLevel(2, false);
    const float unshadowed = OffscreenEngine::Luminance(At(r->Capture(), ground));
    EXPECT_LT(shadowed, unshadowed * 0.75f) << shadowed << " vs " << unshadowed;
}

TEST_F(Showcase, TranslucentWallBlendsWithWhatIsBehindIt) {
    const Vector3 behind = Find("WallBehind").transform().position();
    const auto through = At(r->Capture(), behind);
    Find("GlassWall").SetActive(false);
    const auto bare = At(r->Capture(), behind);
    // Bare: the red block. Through the blue glass: less red, more blue, some of both.
    EXPECT_GT(bare[0], 200);
    EXPECT_LT(bare[2], 60);
    EXPECT_LT(through[0], bare[0] - 40);
    EXPECT_GT(through[2], bare[2] + 40);
    EXPECT_GT(through[0], 60);
}

TEST_F(Showcase, SuperSizeTwoDoublesTheCapture) {
    const std::string path = ::testing::TempDir() + "showcase-x2.png";
    const Texture& big = r->Capture(2, path);
    EXPECT_EQ(big.width(), 2560);
    EXPECT_EQ(big.height(), 1440);
    EXPECT_EQ(r->renderer().lastCapturePath(), path);
    // The same place shows the same thing at both sizes.
    const Transform& box = Find("LitBox").transform();
    const Vector3 p = cam->WorldToScreenPoint(box.TransformPoint({0.5f, 0.1f, 0}));
    const float twice = OffscreenEngine::Luminance(OffscreenEngine::Pixel(big, p, 2));
    const float once = OffscreenEngine::Luminance(OffscreenEngine::Pixel(r->Capture(1), p, 1));
    EXPECT_NEAR(twice, once, 12.0f);
}

TEST_F(Showcase, EveryEffectIsDrawn) {
    r->Step(20);
    const RenderStats& s = r->renderer().stats();
    EXPECT_GT(s.particles, 20);
    EXPECT_GT(s.meshesDrawn, 100);
    EXPECT_GT(s.meshesCulled, 0);  // props behind the camera
    EXPECT_GT(s.shadowDrawCalls, 0);
}
