// Real frames through SDL's offscreen driver: 2D lists land where they are put, captures scale,
// textures follow their version.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/MeshRenderer.h"
#include <glm/gtc/matrix_transform.hpp>
#include "platform/render/Renderer.h"
#include "tests/support/OffscreenEngine.h"

using namespace eng;
using testsupport::OffscreenEngine;

namespace {

// Stands in for the interface: hands one quad to the renderer each frame while `on`.
class QuadMaker : public EngineService {
public:
    explicit QuadMaker(Engine& e) : engine_(e) {}
    bool on = true;
    const Texture* texture = nullptr;
    uint32_t color = PackColor({0, 1, 0, 1});
    // All zeros leaves the quad unclipped: the tests that keep this default expect it to fill its
    // whole rectangle.
    Vector4 clip{0, 0, 0, 0};
    bool alphaMask = false;
    void Render(Scene&) override {
        // Emptied before `on` is looked at, so quads of earlier frames never pile up in the list.
        list_.Clear();
        // Leaving here skips SubmitScreen as well, so an idle frame hands over no list at all
        // rather than an empty one. WithoutListsNoneOfTheirPixels counts on that.
        if (!on) return;
        list_.AddQuad({100, 50}, {300, 150}, {0, 0}, {1, 1}, color, texture, clip, alphaMask);
        engine_.Service<Submissions2D>().SubmitScreen(list_);
    }

private:
    Engine& engine_;
    DrawList2D list_;
};

// Gives each test a fresh 640 x 360 offscreen engine with one black scene, seen by the camera
// object "Cam". Tests change `quad` or add objects to the active scene, then take a capture and
// compare single pixels with it. Those that draw meshes or world lists switch the quad off first,
// so its green cannot land on a probed pixel.
struct Pixels : ::testing::Test {
    // Not owned: it points into the engine that `r` holds, so it is good only while `r` lives.
    QuadMaker* quad = nullptr;
    std::unique_ptr<OffscreenEngine> r;
    void SetUp() override {
        r = std::make_unique<OffscreenEngine>(640, 360, [&](Engine& e) {
            e.AddService<Submissions2D>();
            quad = &e.AddService<QuadMaker>(e);
        });
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against an
        // engine that did not start.
        ASSERT_TRUE(r->ok()) << r->error();
        r->engine().scenes().Register(-1, "black", std::function<void(Scene&)>([](Scene& s) {
            auto& cam = s.CreateObject("Cam").AddComponent<Camera>();
            cam.clearFlags = Camera::ClearFlags::SolidColor;
            // Opaque black is what the tests expect wherever nothing was drawn.
            cam.backgroundColor = {0, 0, 0, 1};
        }));
        EXPECT_TRUE(r->engine().scenes().LoadNow("black"));
        r->Step();
    }
};

// The three channels are compared as one value, so a failure prints the whole colour. Alpha is
// left out.
std::array<int, 3> Rgb(int r, int g, int b) { return {r, g, b}; }

// Reads the size from the PNG header: an 8-byte signature, then 4 bytes of length and 4 of chunk
// type, put the width at byte 16 and the height at byte 20. Both are big-endian, so the bytes 0,
// 0, 5, 0 give 5 * 256 = 1280. The buffer starts zeroed, so a file that cannot be opened gives 0 x
// 0.
std::pair<uint32_t, uint32_t> PngSize(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    unsigned char h[24] = {};
    f.read(reinterpret_cast<char*>(h), 24);
    auto be = [&](int o) { return (uint32_t(h[o]) << 24) | (uint32_t(h[o + 1]) << 16) | (uint32_t(h[o + 2]) << 8) | h[o + 3]; };
    return {be(16), be(20)};
}

}  // namespace

// These tests run twice, the second time on the OpenGL ES 3.0 context a phone draws with: each
// run must be on the context it was meant for, not one the driver fell back to.
TEST_F(Pixels, RunOnTheContextAskedFor) {
    const bool es = r->renderer().deviceName().find("OpenGL ES") != std::string::npos;
    EXPECT_EQ(es, std::getenv("STORMDROP_GLES") != nullptr) << r->renderer().deviceName();
}

TEST_F(Pixels, ScreenListLandsInItsPixelsAtEverySuperSize) {
    for (int k : {1, 2}) {
        const std::string path = (r->folder() / ("quad-" + std::to_string(k) + ".png")).string();
        const Texture& shot = r->Capture(k, path);
        ASSERT_EQ(shot.width(), 640 * k);
        ASSERT_EQ(shot.height(), 360 * k);
        EXPECT_EQ(PngSize(path), std::make_pair(uint32_t(640 * k), uint32_t(360 * k)));
        struct Probe {
            Vector3 at;
            bool inside;
        } probes[] = {{{200, 100, 0}, true}, {{101, 51, 0}, true},  {{299, 149, 0}, true},
                      {{98, 100, 0}, false}, {{302, 100, 0}, false}, {{200, 48, 0}, false}, {{200, 152, 0}, false}};
        for (const Probe& p : probes)
            EXPECT_EQ(OffscreenEngine::Pixel(shot, p.at, k), p.inside ? Rgb(0, 255, 0) : Rgb(0, 0, 0))
                << "k=" << k << " at " << p.at.x << "," << p.at.y;
    }
}

TEST_F(Pixels, WithoutListsNoneOfTheirPixels) {
    quad->on = false;
    const Texture& shot = r->Capture(1);
    for (Vector3 p : {Vector3{200, 100, 0}, Vector3{101, 51, 0}, Vector3{299, 149, 0}})
        EXPECT_EQ(OffscreenEngine::Pixel(shot, p), Rgb(0, 0, 0));
    // Black pixels alone could also come from a list that drew nothing visible; the count shows
    // that none was submitted.
    EXPECT_EQ(r->renderer().stats().screenLists, 0);
}

TEST_F(Pixels, TexturesAreUploadedAgainWhenTheirVersionChanges) {
    // The quad keeps a bare pointer to this local texture, so it has to outlive the captures
    // below.
    Texture tex(1, 1);
    tex.SetPixel(0, 0, 255, 0, 0, 255);
    tex.Touch();
    quad->texture = &tex;
    // White lets the texel's own colour through, which the exact comparisons below need.
    quad->color = PackColor({1, 1, 1, 1});
    EXPECT_EQ(OffscreenEngine::Pixel(r->Capture(1), {200, 100, 0}), Rgb(255, 0, 0));
    tex.SetPixel(0, 0, 0, 0, 255, 255);
    // Not touched: the GPU copy stays as it was.
    EXPECT_EQ(OffscreenEngine::Pixel(r->Capture(1), {200, 100, 0}), Rgb(255, 0, 0));
    tex.Touch();
    EXPECT_EQ(OffscreenEngine::Pixel(r->Capture(1), {200, 100, 0}), Rgb(0, 0, 255));
}

namespace {

// A unit square at z = 5 in front of a camera at the origin looking along +Z, built at run
// time, facing -Z (toward the camera) or +Z (away).
MeshPtr Square(bool towardCamera) {
    auto m = std::make_shared<Mesh>();
    const float z = 5.0f;
    // Corners run from lower left round to upper left, with u growing along +x and v along +y.
    // Indices 0, 3, 2 go up the left side and then across to the upper right, which is clockwise
    // with x to the right and y up; 0, 1, 2 is the reverse.
    std::vector<MeshVertex> v = {{{-1, -1, z}, {0, 0, 1}, {0, 0}},
                                 {{1, -1, z}, {0, 0, 1}, {1, 0}},
                                 {{1, 1, z}, {0, 0, 1}, {1, 1}},
                                 {{-1, 1, z}, {0, 0, 1}, {0, 1}}};
    // Clockwise seen from the camera faces it.
    if (towardCamera) m->Set(v, {0, 3, 2, 0, 2, 1});
    else m->Set(v, {0, 1, 2, 0, 2, 3});
    // The normals typed in above are the same for both windings; this works them out again from
    // the triangles.
    m->RecalculateNormals();
    return m;
}

}  // namespace

TEST_F(Pixels, FrontFacesShowAndBackFacesOnlyWhenDoubleSided) {
    quad->on = false;
    Scene& s = r->engine().activeScene();
    auto unlit = std::make_shared<Material>("White", Color{1, 1, 1, 1});
    // Without light or fog the material's colour reaches the pixel unchanged, so it can be
    // compared exactly.
    unlit->lit = false;
    unlit->receiveFog = false;
    GameObject& go = s.CreateObject("Square");
    auto& mr = go.AddComponent<MeshRenderer>(Square(true), unlit);
    // The centre of the 640 x 360 picture, where the camera's axis and the middle of the square
    // meet.
    const Vector3 middle{320, 180, 0};
    EXPECT_EQ(OffscreenEngine::Pixel(r->Capture(), middle), Rgb(255, 255, 255));
    mr.mesh = Square(false);
    EXPECT_EQ(OffscreenEngine::Pixel(r->Capture(), middle), Rgb(0, 0, 0));
    // The renderer shares this material, so the flag takes effect without assigning it again.
    unlit->doubleSided = true;
    EXPECT_EQ(OffscreenEngine::Pixel(r->Capture(), middle), Rgb(255, 255, 255));

    // Moved every frame like cloth: the picture follows the vertices.
    for (MeshVertex& v : mr.mesh->MutableVertices()) v.position.x += 10.0f;
    // Vertices changed through MutableVertices need this before the next capture. The square now
    // spans x 9 to 11 and has left the middle; the material is still double-sided, so black here
    // cannot come from culling.
    mr.mesh->Touch();
    EXPECT_EQ(OffscreenEngine::Pixel(r->Capture(), middle), Rgb(0, 0, 0));
}

TEST_F(Pixels, WorldListsDrawInsideCamerasThatSeeTheirLayerBehindNearerSurfaces) {
    quad->on = false;
    Scene& s = r->engine().activeScene();
    Camera& cam = *s.Find("Cam")->GetComponent<Camera>();
    // A 2 x 2 list square at z = 5 and a nearer opaque square covering its left half.
    DrawList2D list;
    list.AddQuad({-1, -1}, {1, 1}, {0, 0}, {1, 1}, PackColor({0, 0, 1, 1}), nullptr);
    auto unlit = std::make_shared<Material>("Red", Color{1, 0, 0, 1});
    unlit->lit = false;
    unlit->receiveFog = false;
    GameObject& blocker = s.CreateObject("Blocker");
    blocker.transform().SetPosition({-0.6f, 0, -2.0f});
    blocker.transform().SetLocalScale({0.5f, 2, 1});
    blocker.AddComponent<MeshRenderer>(Square(true), unlit);
    Submissions2D& twoD = r->engine().Service<Submissions2D>();
    auto shoot = [&](int layer) {
        // Submitted between frames, as a producer's Render hook would (the queue lives until EndFrame).
        r->renderer().CaptureScreenshot("world.png", 1);
        twoD.SubmitWorld(list, glm::translate(Matrix4{1.0f}, Vector3{0, 0, 5}), layer);
        r->Step();
        return r->renderer().lastCapture();
    };
    const Vector3 right = cam.WorldToScreenPoint({0.5f, 0, 5}), left = cam.WorldToScreenPoint({-0.5f, 0, 5});
    Texture seen = shoot(0);
    EXPECT_EQ(OffscreenEngine::Pixel(seen, right), Rgb(0, 0, 255));
    EXPECT_EQ(OffscreenEngine::Pixel(seen, left), Rgb(255, 0, 0));  // depth-tested behind the blocker
    cam.cullingMask = ~(1u << 3);
    Texture hidden = shoot(3);
    EXPECT_EQ(OffscreenEngine::Pixel(hidden, right), Rgb(0, 0, 0));
}

TEST_F(Pixels, EmissionTextureOffsetAndTilingReachThePixels) {
    quad->on = false;
    Scene& s = r->engine().activeScene();
    // Left texel red, right texel green, sampled without blending between them.
    auto tex = std::make_shared<Texture>(2, 1);
    tex->filter = Texture::Filter::Nearest;
    // Needed for the offset case below, where u passes 1 and has to come round again.
    tex->wrap = Texture::Wrap::Repeat;
    tex->SetPixel(0, 0, 255, 0, 0, 255);
    tex->SetPixel(1, 0, 0, 255, 0, 255);
    tex->Touch();
    auto mat = std::make_shared<Material>("Tex", Color{1, 1, 1, 1});
    mat->lit = false;
    mat->receiveFog = false;
    mat->SetTexture("_MainTex", tex);
    s.CreateObject("Square").AddComponent<MeshRenderer>(Square(true), mat);
    Camera& cam = *s.Find("Cam")->GetComponent<Camera>();
    // u is (x + 1) / 2 across the square, so these points sample u = 0.25 and 0.75, the middles of
    // the two texels.
    const Vector3 leftQuarter = cam.WorldToScreenPoint({-0.5f, 0, 5}), rightQuarter = cam.WorldToScreenPoint({0.5f, 0, 5});
    Texture a = r->Capture();
    EXPECT_EQ(OffscreenEngine::Pixel(a, leftQuarter), Rgb(255, 0, 0));
    EXPECT_EQ(OffscreenEngine::Pixel(a, rightQuarter), Rgb(0, 255, 0));
    // Half a texture of offset swaps the halves; tiling twice repeats them within each half.
    mat->SetTextureOffset("_MainTex", {0.5f, 0});
    // The left point now samples 0.25 + 0.5 = 0.75, green, and the right one 1.25, which wraps to
    // 0.25, red.
    Texture b = r->Capture();
    EXPECT_EQ(OffscreenEngine::Pixel(b, leftQuarter), Rgb(0, 255, 0));
    EXPECT_EQ(OffscreenEngine::Pixel(b, rightQuarter), Rgb(255, 0, 0));
    // Put back to zero so that the next capture shows the tiling by itself.
    mat->SetTextureOffset("_MainTex", {0, 0});
    mat->SetTextureScale("_MainTex", {2, 1});
    Texture c = r->Capture();
    // x = -0.75 gives u = 0.125, doubled 0.25, red. The next point, -0.35, gives 0.325, doubled
    // 0.65, green.
    EXPECT_EQ(OffscreenEngine::Pixel(c, cam.WorldToScreenPoint({-0.75f, 0, 5})), Rgb(255, 0, 0));
    EXPECT_EQ(OffscreenEngine::Pixel(c, cam.WorldToScreenPoint({-0.35f, 0, 5})), Rgb(0, 255, 0));

    // Emission is added after lighting: a black lit surface with no sun shows its glow.
    auto dark = std::make_shared<Material>("Dark", Color{0, 0, 0, 1});
    dark->receiveFog = false;
    dark->SetColor("_EmissionColor", {0, 0, 1, 1});
    s.Find("Square")->GetComponent<MeshRenderer>()->sharedMaterial = dark;
    EXPECT_EQ(OffscreenEngine::Pixel(r->Capture(), leftQuarter), Rgb(0, 0, 255));
}

TEST_F(Pixels, ClipRectanglesScaleWithTheCaptureAndMasksTakeOnlyCoverage) {
    // Only the left half of the quad is inside the clip.
    quad->clip = {0, 0, 200, 360};
    // The clip is given once in 640 x 360 units and not changed for k = 2, so it has to grow with
    // the capture. It ends at x = 200, between the probes at 150 and 250.
    for (int k : {1, 2}) {
        const Texture& shot = r->Capture(k);
        EXPECT_EQ(OffscreenEngine::Pixel(shot, {150, 100, 0}, k), Rgb(0, 255, 0)) << k;
        EXPECT_EQ(OffscreenEngine::Pixel(shot, {250, 100, 0}, k), Rgb(0, 0, 0)) << k;
    }
    // A glyph-like mask: its colour is ignored, its alpha says where the list's colour goes.
    quad->clip = {0, 0, 0, 0};
    Texture mask(2, 1);
    mask.filter = Texture::Filter::Nearest;
    // Both texels are red and differ just in alpha. Blue on the left half shows that the mask's
    // colour is not used, black on the right that zero alpha draws nothing.
    mask.SetPixel(0, 0, 255, 0, 0, 255);
    mask.SetPixel(1, 0, 255, 0, 0, 0);
    mask.Touch();
    quad->texture = &mask;
    quad->alphaMask = true;
    quad->color = PackColor({0, 0, 1, 1});
    const Texture& shot = r->Capture();
    EXPECT_EQ(OffscreenEngine::Pixel(shot, {150, 100, 0}), Rgb(0, 0, 255));
    EXPECT_EQ(OffscreenEngine::Pixel(shot, {250, 100, 0}), Rgb(0, 0, 0));
}

TEST_F(Pixels, CamerasDrawByDepthIntoTheirViewports) {
    quad->on = false;
    Scene& s = r->engine().activeScene();
    Camera& full = *s.Find("Cam")->GetComponent<Camera>();
    Camera& inset = s.CreateObject("Inset").AddComponent<Camera>();
    inset.clearFlags = Camera::ClearFlags::SolidColor;
    inset.backgroundColor = {1, 0, 0, 1};
    // Fractions of the screen: x from 0.5 with width 0.5 is pixels 320 to 640 at full height. The
    // probes at 480 and 160 are the middles of the right and left halves.
    inset.rect = {0.5f, 0, 0.5f, 1};
    inset.depth = 1;
    Texture a = r->Capture();
    EXPECT_EQ(OffscreenEngine::Pixel(a, {480, 180, 0}), Rgb(255, 0, 0));
    EXPECT_EQ(OffscreenEngine::Pixel(a, {160, 180, 0}), Rgb(0, 0, 0));
    // The full-screen camera drawn last covers the inset.
    full.depth = 2;
    EXPECT_EQ(OffscreenEngine::Pixel(r->Capture(), {480, 180, 0}), Rgb(0, 0, 0));
    // A disabled camera draws nothing.
    full.SetEnabled(false);
    // With the covering camera off, the inset's red is back although its depth is still the lower
    // one.
    EXPECT_EQ(OffscreenEngine::Pixel(r->Capture(), {480, 180, 0}), Rgb(255, 0, 0));
}

TEST(Capture, OversizedFactorsAreLoweredToWhatFits) {
    OffscreenEngine r(160, 90);
    ASSERT_TRUE(r.ok()) << r.error();
    // Far more than allowed: the factor is lowered to kMaxSuperSize rather than the capture
    // refused.
    const Texture& shot = r.Capture(1000);
    EXPECT_EQ(shot.width(), 160 * Renderer::kMaxSuperSize);
    EXPECT_EQ(shot.height(), 90 * Renderer::kMaxSuperSize);
    // An unwritable file is reported, the picture is still taken, the game goes on.
    r.Capture(1, "/proc/no-such-dir/shot.png");
    // A width of 160 shows that this is the new picture at factor 1, not the large one from
    // before.
    EXPECT_EQ(r.renderer().lastCapture().width(), 160);
    EXPECT_NE(r.renderer().lastCapturePath().string(), "/proc/no-such-dir/shot.png");
}

namespace {

TEST(Capture, PicturesOfOneFrameShareAReadBackPerSizeAndAreWrittenBesideTheFrames) {
    OffscreenEngine r(160, 90);
    const std::filesystem::path& dir = r.folder();
    ASSERT_TRUE(r.ok()) << r.error();
    for (const char* name : {"a.png", "b.png", "c.png"}) r.renderer().CaptureScreenshot(name, 1);
    r.renderer().CaptureScreenshot("big.png", 2);
    r.Step();
    EXPECT_EQ(r.renderer().stats().captureReadBacks, 2);
    EXPECT_EQ(r.renderer().lastCapture().width(), 320);  // the last one asked for
    r.renderer().FinishWrites();
    for (const char* name : {"a.png", "b.png", "c.png", "big.png"})
        EXPECT_TRUE(std::filesystem::is_regular_file(dir / name)) << name;
    EXPECT_EQ(r.renderer().lastCapturePath(), dir / "big.png");
    r.Step();
    EXPECT_EQ(r.renderer().stats().captureReadBacks, 0);
}

}  // namespace
