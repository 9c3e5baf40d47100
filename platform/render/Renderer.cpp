#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/CaptureWriter.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/GlDevice.h"
#include "platform/render/Light.h"
#include "platform/render/RainDrop.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/RenderWorld.h"

namespace eng {

::eng::Renderer& Component::Renderer() const { return engine().Service<::eng::Renderer>(); }

namespace {

// The planes are taken from projection times view, which puts them in world space, ready to be
// tested against world bounds.
CameraView ViewOf(const Camera& cam, float aspect) {
    CameraView v;
    v.view = cam.worldToCameraMatrix();
    v.projection = cam.ProjectionMatrix(aspect);
    v.viewProjection = v.projection * v.view;
    Camera::FrustumPlanesFrom(v.viewProjection, v.planes);
    const Transform& t = cam.transform();
    v.position = t.position();
    v.forward = t.forward();
    v.right = t.right();
    v.up = t.up();
    v.cullingMask = cam.cullingMask;
    v.farClip = cam.farClipPlane;
    return v;
}

// An orthographic box along the light around the first `distance` metres of the view: the
// light-space box of that slice's eight corners, squared and moved in whole shadow texels so
// that shadows do not crawl as the camera turns and moves.
Matrix4 LightBox(const CameraView& view, Vector3 lightDir, float distance, int mapSize) {
    // Takes corners of the clip cube back into the world, where the slice can be measured in
    // metres.
    const Matrix4 inv = glm::inverse(view.viewProjection);
    // A look-at matrix breaks down when its up vector is parallel to the view direction, so a
    // nearly vertical light uses another axis.
    const Vector3 up = std::abs(lightDir.y) > 0.99f ? kForward : kUp;
    const Matrix4 lightView = glm::lookAtLH(Vector3{0.0f}, lightDir, up);
    Vector3 lo{1e30f}, hi{-1e30f};
    // The two low bits of i choose the side in x and y, giving four edges of the view, each from
    // its near corner n to its far corner f.
    for (int i = 0; i < 4; ++i) {
        const Vector2 xy{(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f};
        Vector4 n4 = inv * Vector4{xy, -1.0f, 1.0f}, f4 = inv * Vector4{xy, 1.0f, 1.0f};
        const Vector3 n = Vector3{n4} / n4.w, f = Vector3{f4} / f4.w;
        const float dn = glm::dot(n - view.position, view.forward), df = glm::dot(f - view.position, view.forward);
        // How far along the edge the slice ends: near at 1, far at 101 and a distance of 50 give
        // 0.49. Clamping keeps it inside the view, and an edge with almost no depth is taken
        // whole.
        const float t = df - dn > 1e-6f ? std::clamp((distance - dn) / (df - dn), 0.0f, 1.0f) : 1.0f;
        for (const Vector3& p : {n, n + (f - n) * t}) {
            const Vector3 l = Vector3(lightView * Vector4(p, 1.0f));
            lo = glm::min(lo, l);
            hi = glm::max(hi, l);
        }
    }
    const float size = std::max(hi.x - lo.x, hi.y - lo.y);
    // A box 64 m wide on a 1024 map has texels of 0.0625 m, so a left edge at 10.10 moves to
    // 10.0625. Both axes share the texel size because the box is square.
    const float texel = size / mapSize;
    lo.x = std::floor(lo.x / texel) * texel;
    lo.y = std::floor(lo.y / texel) * texel;
    const float back = 40.0f;  // casters up to about 25 m tall between the box and the sun still cast
    // Depth grows along the light, so taking back from the near side moves it towards the sun.
    return glm::orthoLH_NO(lo.x, lo.x + size, lo.y, lo.y + size, lo.z - back, hi.z) * lightView;
}

}  // namespace

Renderer::Renderer(Engine& engine, const RendererOptions& options)
    : engine_(engine), headlessQueues_(options.headlessQueues), queue_(std::make_unique<RenderQueue>()),
      captureFolder_(options.captureFolder) {
    if (options.gpu) {
        device_ = std::make_unique<GlDevice>();
        deviceName_ = device_->name();
    }
    quality_ = std::clamp(options.qualityLevel, 0, kQualityLevelCount - 1);
    // Passing true makes the level's resolution scale and shadow map size take effect from the
    // start.
    SetQualityLevel(quality_, true);
}

Renderer::~Renderer() = default;

// Out-of-range levels are clamped to the nearest valid one. Without applyExpensiveChanges the
// resolution scale and shadow map size stay as they were, while settings read through quality()
// follow the new level at once.
void Renderer::SetQualityLevel(int level, bool applyExpensiveChanges) {
    quality_ = std::clamp(level, 0, kQualityLevelCount - 1);
    if (applyExpensiveChanges) {
        resolutionScale_ = quality().resolutionScale;
        // A level with no shadow map keeps the previous size, since LightBox divides by it.
        if (quality().shadowMapSize > 0) shadowMapSize_ = quality().shadowMapSize;
    }
}

// This just queues a request; the picture is taken at the end of the next Render. An absolute path
// ignores the capture folder, and a superSize below 1 counts as 1.
void Renderer::CaptureScreenshot(const std::string& path, int superSize) {
    std::filesystem::path p(path);
    if (p.is_relative() && !captureFolder_.empty()) p = captureFolder_ / p;
    captures_.push_back({p, std::max(superSize, 1)});
}

void Renderer::Render(Scene& scene) {
    stats_ = {};
    if (!device_ && !headlessQueues_) {
        if (!captures_.empty()) std::cerr << "Capture: no picture to write headless\n";
        captures_.clear();
        lastCapturePath_.clear();
        return;
    }
    if (device_) device_->BeginFrame();
    const Screen& s = engine_.screen();
    FrameTarget target;
    target.width = std::max(s.width, 1);
    target.height = std::max(s.height, 1);
    target.sceneScale = resolutionScale_;
    DrawFrame(scene, target);
    if (!captures_.empty()) {
        // Statistics describe the frame the player saw, not the captures drawn after it.
        const RenderStats seen = stats_;
        const int readBacks = TakeCaptures(scene, target);
        captures_.clear();
        stats_ = seen;
        stats_.captureReadBacks = readBacks;
    }
    if (device_) device_->EndFrame();
}

int Renderer::TakeCaptures(Scene& scene, const FrameTarget& frame) {
    // Only this frame's own captures may be reported as the last one written.
    lastCapturePath_.clear();
    if (!device_) {
        for (const CaptureRequest& c : captures_)
            std::cerr << "Capture: no picture to write headless (" << c.path.string() << ")\n";
        return 0;
    }
    const Screen& s = engine_.screen();
    const int w = std::max(s.width, 1), h = std::max(s.height, 1);
    // Whole-number division rounds down: with a side limit of 8000, a frame 1920 wide would fit 4
    // times. The outer max allows 1 even when the screen itself exceeds the limit.
    const int fits = std::max(1, std::min(kMaxSuperSize, kMaxCaptureSide / std::max(w, h)));
    for (CaptureRequest& c : captures_)
        if (c.superSize > fits) {
            std::cerr << "Capture: super-size " << c.superSize << " is too large for " << w << "x" << h << "; using "
                      << fits << "\n";
            c.superSize = fits;
        }
    if (!writer_) writer_ = std::make_unique<CaptureWriter>();
    int readBacks = 0;
    for (size_t i = 0; i < captures_.size(); ++i) {
        const int k = captures_[i].superSize;
        // Requests of one super-size share a picture, taken when the first of them comes up: sizes
        // 1, 2, 1 cost two read-backs and three writes.
        bool taken = false;
        for (size_t j = 0; j < i; ++j) taken |= captures_[j].superSize == k;
        if (taken) continue;
        // A new picture each time: the writer may still be reading the last one.
        auto picture = std::make_shared<Texture>();
        if (k == 1) {
            // The frame has just been drawn at this size, so it is read back without drawing
            // again.
            device_->ReadFrame(frame, *picture);
        } else {
            FrameTarget target;
            target.width = w * k;
            target.height = h * k;
            // Scales the interface with the picture, so that it covers the same share of it as on
            // screen.
            target.uiScale = static_cast<float>(k);
            target.capture = true;
            DrawFrame(scene, target);
            device_->ReadCapture(target, *picture);
        }
        ++readBacks;
        for (size_t j = i; j < captures_.size(); ++j)
            if (captures_[j].superSize == k) writer_->Write(picture, captures_[j].path);
        // Keeps the picture that belongs to the latest request. It must follow the writes above,
        // because the move empties the local pointer.
        if (k == captures_.back().superSize) lastCapture_ = std::move(picture);
    }
    return readBacks;
}

// Before any capture, callers get a shared empty texture, so the reference is always valid to
// take.
const Texture& Renderer::lastCapture() const {
    static const Texture kNone;
    return lastCapture_ ? *lastCapture_ : kNone;
}

void Renderer::FinishWrites() {
    if (writer_) writer_->Flush();
}

// Flushes first, so the path asked for afterwards takes queued captures into account.
const std::filesystem::path& Renderer::lastCapturePath() {
    if (writer_) {
        writer_->Flush();
        lastCapturePath_ = writer_->lastWritten();
    }
    return lastCapturePath_;
}

void Renderer::DrawFrame(Scene& scene, const FrameTarget& target) {
    RenderWorld* world = scene.FindService<RenderWorld>();
    Submissions2D* twoD = engine_.FindService<Submissions2D>();
    if (device_) device_->BeginScene(target);

    if (world) {
        // Cameras by depth; equal depths keep the order they were enabled in.
        // (An insertion sort: a handful of cameras, no buffer from the heap.)
        std::vector<Camera*>& cams = world->cameras;
        // Reorders the world's own list, so on later frames it is already sorted unless a depth
        // changes or a camera is added.
        for (size_t i = 1; i < cams.size(); ++i)
            for (size_t j = i; j > 0 && cams[j - 1]->depth > cams[j]->depth; --j) std::swap(cams[j - 1], cams[j]);
        for (Camera* cam : cams) DrawCamera(*world, *cam, cam->rect, target, true);
        const QualityLevel& q = quality();
        if (q.screenEffects)
            for (const RainDrop* rain : world->rainDrops) {
                // Counted even without a device, so headless statistics match.
                ++stats_.drawCalls;
                if (device_) device_->DrawRain(engine_.time().unscaledTime(), rain->density, rain->speed);  // rain ignores slow motion
            }
    }
    if (device_) device_->FinishScene(target);
    if (twoD) {
        stats_.screenLists = static_cast<int>(twoD->screen.size());
        for (const DrawList2D* l : twoD->screen) {
            stats_.drawCalls += static_cast<int>(l->commands.size());
            stats_.triangles += static_cast<int64_t>(l->indices.size() / 3);
        }
        if (device_) device_->DrawScreenLists(twoD->screen, target);
    }
}

// The rectangle holds x, y, width and height as shares of the target: a width of 0.5 on 1920
// pixels gives 960. An empty one returns before the aspect ratio would divide by zero.
void Renderer::DrawCamera(RenderWorld& world, const Camera& cam, const Vector4& r, const FrameTarget& target,
                          bool withWorldLists) {
    const float w = r.z * target.width, h = r.w * target.height;
    if (w <= 0 || h <= 0) return;
    Submissions2D* twoD = withWorldLists ? engine_.FindService<Submissions2D>() : nullptr;
    static const std::vector<WorldList2D> kNoWorldLists;
    // The light enabled first acts as the sun; any others are not used here.
    const Light* sun = world.lights.empty() ? nullptr : world.lights.front();
    const QualityLevel& q = quality();
    CameraView view = ViewOf(cam, w / h);
    queue_->Build(world, view, stats_);
    if (cam.clearFlags == Camera::ClearFlags::Skybox) ++stats_.drawCalls;

    Lighting lighting;
    lighting.settings = &settings;
    if (sun) {
        lighting.sun = true;
        lighting.direction = sun->transform().forward();
        lighting.color = Vector3(sun->color) * sun->intensity;
    }
    if (sun && sun->shadows && q.shadows) {
        const Matrix4 lightViewProj = LightBox(view, lighting.direction, q.shadowDistance, shadowMapSize_);
        Plane planes[6];
        Camera::FrustumPlanesFrom(lightViewProj, planes);
        // Long shadows of a low sun reach in from a little beyond the shadowed distance.
        queue_->BuildShadowCasters(world, planes, cam.cullingMask, view.position, q.shadowDistance * 1.25f,
                                   lightViewProj, shadowMapSize_, stats_);
        // Nothing in reach to cast (a map high above the ground): no map to clear or to look up.
        if (!queue_->shadowCasters.empty()) {
            // Set only once casters are known to exist. Otherwise the sun still lights the scene,
            // just without a shadow map.
            lighting.shadows = true;
            lighting.shadowMatrix = lightViewProj;
            if (device_) device_->DrawShadows(*queue_, lightViewProj, shadowMapSize_);
        }
    }
    // Needed even when shadows are off, because this is where the opaque draw calls are counted.
    // It must come after the shadow pass, which decides the flags it compares.
    queue_->JoinPatches(stats_);
    if (device_)
        device_->DrawCamera(view, r, cam.clearFlags, cam.backgroundColor, *queue_, lighting,
                            twoD ? twoD->world : kNoWorldLists);
    if (twoD)
        for (const WorldList2D& wl : twoD->world)
            if (cam.SeesLayer(wl.layer)) stats_.drawCalls += static_cast<int>(wl.list->commands.size());
}

// Draws one camera over the whole texture, whatever its own rect says, and bypasses DrawFrame, so
// rain and 2D lists are left out. On failure it returns false before touching out. The statistics
// are put back afterwards, but the shared queue keeps this camera's contents.
bool Renderer::RenderToTexture(Scene& scene, const Camera& camera, int width, int height, Texture& out) {
    if (!device_ || width < 1 || height < 1 || width > kMaxCaptureSide || height > kMaxCaptureSide) return false;
    RenderWorld* world = scene.FindService<RenderWorld>();
    if (!world) return false;
    const RenderStats seen = stats_;
    FrameTarget target;
    target.width = width;
    target.height = height;
    target.capture = true;
    device_->BeginScene(target);
    DrawCamera(*world, camera, Vector4{0.0f, 0.0f, 1.0f, 1.0f}, target, false);
    device_->FinishScene(target);
    device_->ReadCapture(target, out);
    stats_ = seen;
    return true;
}

void Renderer::Finish() {
    if (device_) device_->Finish();
}

// The setup callback gives a RenderWorld to scenes set up later; the active scene already exists,
// so it gets one directly. The checks avoid adding a service twice.
Renderer& InstallRenderer(Engine& engine, const RendererOptions& options) {
    if (!engine.FindService<Submissions2D>()) engine.AddService<Submissions2D>();
    Renderer& r = engine.AddService<Renderer>(engine, options);
    engine.AddSceneSetup([](Scene& scene) {
        if (!scene.FindService<RenderWorld>()) scene.AddService<RenderWorld>();
    });
    Scene& active = engine.activeScene();
    if (!active.FindService<RenderWorld>()) active.AddService<RenderWorld>();
    return r;
}

}  // namespace eng
