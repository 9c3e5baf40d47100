// The showcase drawn for real (SDL's offscreen driver), interface and all, as the game draws
// it: each element shows in its pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "content/Content.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "tests/support/OffscreenEngine.h"

using namespace eng;
using testsupport::OffscreenEngine;

namespace {

struct Showcase : ::testing::Test {
    std::unique_ptr<OffscreenEngine> r;
    Camera* cam = nullptr;
    void SetUp() override {
        r = std::make_unique<OffscreenEngine>(1280, 720, [](Engine& e) {
            InstallInput(e);
            InstallUi(e);
        });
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
    // A point of a UI object's rectangle, u and v from 0 to 1 across it, in world space (on
    // the screen canvas that is screen pixels, bottom-left origin).
    Vector3 On(const char* name, float u, float v) {
        Vector3 c[4];
        Find(name).GetComponent<RectTransform>()->GetWorldCorners(c);
        return c[0] + (c[3] - c[0]) * u + (c[1] - c[0]) * v;
    }
};

std::array<int, 3> Rgb(Color c) {
    return {int(std::lround(c.r * 255)), int(std::lround(c.g * 255)), int(std::lround(c.b * 255))};
}
bool Near(const std::array<int, 3>& p, const std::array<int, 3>& q, int tolerance = 10) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(p[i] - q[i]) > tolerance) return false;
    return true;
}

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
    const std::string path = (r->folder() / "showcase-x2.png").string();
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

TEST_F(Showcase, TextsArePaintedInTheirColourAndOnlyOnTheirGlyphs) {
    const Texture& shot = r->Capture();
    const Transform& numbers = Find("DamageNumbers").transform();
    ASSERT_EQ(numbers.childCount(), 2);
    for (int i = 0; i < 2; ++i) {
        GameObject& go = numbers.GetChild(i).gameObject();
        const Text& text = *go.GetComponent<Text>();
        SCOPED_TRACE(text.text());
        Vector3 c[4];
        go.GetComponent<RectTransform>()->GetWorldCorners(c);
        int inColour = 0, all = 0;
        for (int y = int(c[0].y); y < int(c[1].y); ++y)
            for (int x = int(c[0].x); x < int(c[2].x); ++x, ++all)
                inColour += Near(OffscreenEngine::Pixel(shot, {x + 0.5f, y + 0.5f, 0}), Rgb(text.color), 6);
        // Two bold digits 43 pixels high cover some hundreds of pixels, never their whole box.
        EXPECT_GT(inColour, 400);
        EXPECT_LT(inColour, all / 4);
    }
}

TEST_F(Showcase, FilledImagesCoverTheirFillInPixels) {
    // The caption over the horizontal bar would hide part of it.
    for (Transform* child : Find("TakeBack").transform().children())
        if (child->gameObject().GetComponent<Text>()) child->gameObject().SetActive(false);
    Image& bar = *Find("Take").GetComponent<Image>();
    for (float amount : {0.0f, 0.4f, 0.85f, 1.0f}) {
        SCOPED_TRACE(amount);
        bar.SetFillAmount(amount);
        const Texture& shot = r->Capture();
        const Vector3 left = On("Take", 0, 0.5f), right = On("Take", 1, 0.5f);
        const float edge = left.x + (right.x - left.x) * amount;
        for (float x = left.x + 0.5f; x < right.x; x += 1.0f) {
            if (std::abs(x - edge) < 1.5f) continue;
            EXPECT_EQ(Near(OffscreenEngine::Pixel(shot, {x, left.y, 0}), Rgb(bar.color)), x < edge) << "x " << x - left.x;
        }
    }

    // Radial from the top, clockwise: a point at angle a (clockwise from straight up) is
    // covered exactly when a is within the filled share of the turn.
    Image& timer = *Find("Reload").GetComponent<Image>();
    for (float amount : {0.25f, 0.65f}) {
        SCOPED_TRACE(amount);
        timer.SetFillAmount(amount);
        const Texture& shot = r->Capture();
        const Vector3 centre = On("Reload", 0.5f, 0.5f), top = On("Reload", 0.5f, 1.0f);
        const float radius = 0.75f * (top.y - centre.y);  // clear of the crosshair and the soft rim
        for (int degrees = 0; degrees < 360; degrees += 10) {
            const float sweep = amount * 360.0f;
            if (std::abs(degrees - sweep) < 5.0f) continue;
            const float a = degrees * 3.14159265f / 180.0f;
            const Vector3 p = centre + Vector3{std::sin(a), std::cos(a), 0} * radius;
            EXPECT_EQ(Near(OffscreenEngine::Pixel(shot, p), Rgb(timer.color)), degrees < sweep) << degrees << " degrees";
        }
    }
}

TEST_F(Showcase, CaptureWithTheCanvasDisabledHasNoInterfacePixels) {
    r->engine().time().timeScale = 0.0f;  // everything holds still between the pictures
    r->Step();
    Canvas& canvas = *Find("ShowcaseCanvas").GetComponent<Canvas>();
    // Where the interface may draw: the boxes of its graphics.
    std::vector<std::array<float, 4>> boxes;
    for (Graphic* g : canvas.graphics()) {
        Vector3 c[4];
        g->rectTransform()->GetWorldCorners(c);
        boxes.push_back({c[0].x - 1, c[0].y - 1, c[2].x + 1, c[2].y + 1});
    }
    ASSERT_GT(boxes.size(), 30u);
    const Texture with = r->Capture();
    canvas.SetEnabled(false);
    const Texture without = r->Capture();
    EXPECT_EQ(r->renderer().stats().screenLists, 0);
    int changed = 0, strays = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            const Vector3 p{x + 0.5f, with.height() - y - 0.5f, 0};
            if (OffscreenEngine::Pixel(with, p) == OffscreenEngine::Pixel(without, p)) continue;
            bool inside = false;
            for (const auto& b : boxes) inside = inside || (p.x >= b[0] && p.x <= b[2] && p.y >= b[1] && p.y <= b[3]);
            ++(inside ? changed : strays);
        }
    // The interface covers a good part of the screen, and nothing else changed.
    EXPECT_GT(changed, with.width() * with.height() / 10);
    EXPECT_EQ(strays, 0);
    // Switched on again, the same picture as before.
    canvas.SetEnabled(true);
    EXPECT_EQ(r->Capture().pixels(), with.pixels());
}

TEST_F(Showcase, WorldCanvasStandsInTheScene) {
    Image& fill = *Find("CrateTake").GetComponent<Image>();
    const Vector3 filled = On("CrateTake", 0.3f, 0.5f), empty = On("CrateTake", 0.9f, 0.5f);
    const Texture& shot = r->Capture();
    EXPECT_TRUE(Near(At(shot, filled), Rgb(fill.color), 12));
    EXPECT_LT(OffscreenEngine::Luminance(At(shot, empty)), 40.0f);

    // Drawn with the scene's depth: a block between the camera and the panel hides it.
    auto magenta = std::make_shared<Material>("Blocker", Color{1, 0, 1, 1});
    magenta->lit = false;
    magenta->receiveFog = false;
    GameObject& block = r->engine().activeScene().CreateObject("Blocker");
    block.transform().SetPosition((filled + cam->transform().position()) * 0.5f);
    block.AddComponent<MeshRenderer>(Primitives::Box({0.3f, 0.3f, 0.3f}), magenta);
    EXPECT_EQ(At(r->Capture(), filled), (std::array<int, 3>{255, 0, 255}));
    block.SetActive(false);

    // And gone with its canvas.
    Find("CratePanel").GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_FALSE(Near(At(r->Capture(), filled), Rgb(fill.color), 40));
}
