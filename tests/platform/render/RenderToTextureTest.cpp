// Pictures of a scene through a camera that no frame uses: the picture is that camera's view,
// whatever the screen shows, and it leaves the screen's frame and statistics alone.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/Renderer.h"
#include "tests/support/OffscreenEngine.h"

using namespace eng;
using testsupport::OffscreenEngine;

namespace {

std::array<int, 3> At(const Texture& t, int x, int y) {  // top-left origin, as the picture is kept
    const uint8_t* p = t.pixels().data() + (static_cast<size_t>(y) * t.width() + x) * 4;
    return {p[0], p[1], p[2]};
}

// A black screen camera, and off to the side a switched-off red-cleared camera looking at a
// white box on its left half.
Camera& Studio(Scene& s) {
    auto& screen = s.CreateObject("Screen").AddComponent<Camera>();
    screen.clearFlags = Camera::ClearFlags::SolidColor;
    screen.backgroundColor = {0, 0, 0, 1};
    auto white = std::make_shared<Material>("White", Color{1, 1, 1, 1});
    white->lit = false;
    white->receiveFog = false;
    GameObject& box = s.CreateObject("Box");
    box.AddComponent<MeshRenderer>(Primitives::Box(Vector3{1.0f}), white);
    box.transform().SetPosition({99.0f, 0.0f, 5.0f});
    GameObject& eye = s.CreateObject("Eye");
    eye.transform().SetPosition({100.0f, 0.0f, 0.0f});
    auto& cam = eye.AddComponent<Camera>();
    cam.clearFlags = Camera::ClearFlags::SolidColor;
    cam.backgroundColor = {1, 0, 0, 1};
    cam.rect = {0.5f, 0.5f, 0.5f, 0.5f};  // ignored: the picture is the whole view
    eye.SetActive(false);
    return cam;
}

}  // namespace

TEST(RenderToTexture, DrawsTheGivenCameraIntoTheWholePictureAndLeavesTheFrameAlone) {
    OffscreenEngine r(320, 180);
    ASSERT_TRUE(r.ok()) << r.error();
    r.engine().scenes().Register(-1, "studio", std::function<void(Scene&)>([](Scene& s) { Studio(s); }));
    ASSERT_TRUE(r.engine().scenes().LoadNow("studio"));
    r.Step();
    const RenderStats before = r.renderer().stats();
    Scene& s = r.engine().activeScene();
    Camera* cam = s.rootObjects().back()->GetComponent<Camera>();
    ASSERT_NE(cam, nullptr);

    Texture picture;
    ASSERT_TRUE(r.renderer().RenderToTexture(s, *cam, 96, 64, picture));
    ASSERT_EQ(picture.width(), 96);
    ASSERT_EQ(picture.height(), 64);
    EXPECT_EQ(At(picture, 2, 2), (std::array<int, 3>{255, 0, 0}));      // the camera's own clear colour
    EXPECT_EQ(At(picture, 93, 61), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(At(picture, 36, 32), (std::array<int, 3>{255, 255, 255}));  // the box, left of the middle
    EXPECT_EQ(At(picture, 66, 32), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(picture.pixels()[3], 255);
    EXPECT_EQ(r.renderer().stats().drawCalls, before.drawCalls);

    // The screen still shows its own camera: black, no box.
    const Texture& frame = r.Capture();
    EXPECT_EQ(OffscreenEngine::Pixel(frame, {160, 90, 0}), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(OffscreenEngine::Pixel(frame, {300, 170, 0}), (std::array<int, 3>{0, 0, 0}));
}

TEST(RenderToTexture, RefusesHeadlessAndImpossibleSizesWithoutTouchingThePicture) {
    struct Case {
        bool gpu;
        int width, height;
    };
    OffscreenEngine r(64, 64);
    ASSERT_TRUE(r.ok()) << r.error();
    Engine headless;
    InstallRenderer(headless, RendererOptions{});
    for (Case c : {Case{false, 32, 32}, Case{true, 0, 32}, Case{true, 32, -1}, Case{true, Renderer::kMaxCaptureSide + 1, 8}}) {
        SCOPED_TRACE(testing::Message() << c.gpu << " " << c.width << "x" << c.height);
        Engine& e = c.gpu ? r.engine() : headless;
        Scene& s = e.activeScene();
        Camera& cam = Studio(s);
        Texture picture(3, 2);
        const uint32_t version = picture.version();
        EXPECT_FALSE(e.Service<Renderer>().RenderToTexture(s, cam, c.width, c.height, picture));
        EXPECT_EQ(picture.width(), 3);
        EXPECT_EQ(picture.version(), version);
    }
}
