#pragma once
// The renderer: an engine service that draws the active scene in its Render hook. Cameras in
// order of depth (each: sky, opaque meshes batched by mesh and material and drawn instanced,
// then blended things back to front, then the world-space 2D lists of its layers), then the
// rain-drop screen effect, then the screen 2D lists in the order they were submitted.
//
// Headless (no GPU) it does all the CPU work (culling, batching, statistics, particle budget,
// quality) and issues nothing; captures are refused with a message.
//
// Install it after the services that submit 2D lists (InstallRenderer), and, with a GPU, only
// while an OpenGL 3.3 core context is current (the window makes one).
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Services.h"
#include "platform/render/QualityLevels.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderStats.h"
#include "platform/render/Texture.h"

namespace eng {

class Camera;
class CaptureWriter;
class Engine;
class GlDevice;
class RenderQueue;
class RenderWorld;
struct FrameTarget;

struct RendererOptions {
    bool gpu = false;
    // Where relative capture file names are written (the persistent data folder).
    std::filesystem::path captureFolder;
    int qualityLevel = 3;
    // Without a GPU, still cull, batch and count every frame (the statistics tests of culling
    // and batching read). A headless game run turns it off: nobody sees its frames, and the
    // work would only slow a simulated match down.
    bool headlessQueues = true;
};

class Renderer : public EngineService {
public:
    Renderer(Engine& engine, const RendererOptions& options);
    ~Renderer() override;

    bool gpu() const { return device_ != nullptr; }
    RenderSettings settings;

    int qualityLevel() const { return quality_; }
    const QualityLevel& quality() const { return kQualityLevels[static_cast<size_t>(quality_)]; }
    // Selects a level (held to 0..5). Cheap settings apply at once; the resolution scale and
    // the shadow map size only when applyExpensiveChanges is true (they cost a reallocation).
    void SetQualityLevel(int level, bool applyExpensiveChanges);
    float appliedResolutionScale() const { return resolutionScale_; }
    int appliedShadowMapSize() const { return shadowMapSize_; }

    // Writes the next finished frame to a PNG file. superSize 0 or 1 is the frame itself, read
    // back as it was drawn; k > 1 draws the frame again k times as wide and high. Requests of
    // one frame with the same factor share one read-back. A relative path goes into the
    // capture folder. The interface is in it exactly when its canvases submitted lists that
    // frame. Requests made before this frame's Render are taken in it; later ones next frame.
    // A factor above kMaxSuperSize, or one that would pass kMaxCaptureSide pixels a side, is
    // lowered to the largest that fits (with a message). The file is compressed and written
    // on a thread of its own (the frame does not wait for it); one that cannot be written is
    // reported on stderr in one line and nothing else happens.
    void CaptureScreenshot(const std::string& path, int superSize = 0);
    // The folder relative capture names go into (the persistent data folder); may be empty.
    const std::filesystem::path& captureFolder() const { return captureFolder_; }
    static constexpr int kMaxSuperSize = 8;
    static constexpr int kMaxCaptureSide = 16384;
    bool capturePending() const { return !captures_.empty(); }
    struct CaptureRequest {
        std::filesystem::path path;
        int superSize;
    };
    // The captures asked for and not yet taken, in order (paths as they will be written).
    const std::vector<CaptureRequest>& pendingCaptures() const { return captures_; }
    // The pixels of the last capture, top row first (empty until one was taken).
    const Texture& lastCapture() const;
    // Waits for the files asked for so far, then: the last capture's file if it was written,
    // else empty.
    const std::filesystem::path& lastCapturePath();
    // Waits until every capture asked for so far is in its file (or has failed).
    void FinishWrites();

    // Draws `scene` as `camera` sees it into `out` (resized to width x height, top row first,
    // opaque): the camera's sky or clear colour, its meshes, blended things and shadows, filling
    // the whole picture whatever the camera's viewport; no 2D lists, no rain. The camera need not
    // be enabled, nor the scene active, so a switched-off camera in a scene of its own can take
    // pictures that no frame shows. Call it between frames (or while a scene is built), on the
    // thread with the context. Headless, or with a side outside 1..kMaxCaptureSide, it draws
    // nothing, leaves `out` alone and returns false. The frame's statistics are left alone.
    bool RenderToTexture(Scene& scene, const Camera& camera, int width, int height, Texture& out);

    const RenderStats& stats() const { return stats_; }
    // Waits until the GPU has finished everything asked of it (benchmarks time whole frames).
    void Finish();
    const std::string& deviceName() const { return deviceName_; }

    void Render(Scene& scene) override;

private:
    void DrawFrame(Scene& scene, const FrameTarget& target);
    void DrawCamera(RenderWorld& world, const Camera& cam, const Vector4& rect, const FrameTarget& target,
                    bool withWorldLists);
    // Takes this frame's captures after `frame` was drawn; returns the read-backs made.
    int TakeCaptures(Scene& scene, const FrameTarget& frame);

    Engine& engine_;
    bool headlessQueues_ = true;
    std::unique_ptr<GlDevice> device_;
    std::unique_ptr<RenderQueue> queue_;
    std::filesystem::path captureFolder_;
    int quality_ = 3;
    float resolutionScale_ = 1.0f;
    int shadowMapSize_ = 1024;
    std::vector<CaptureRequest> captures_;
    std::shared_ptr<Texture> lastCapture_;
    // Started with the first capture: most renderers never take one.
    std::unique_ptr<CaptureWriter> writer_;
    std::filesystem::path lastCapturePath_;
    RenderStats stats_;
    std::string deviceName_ = "headless";
};

// Adds the renderer to the engine, and to every scene the registry of its drawable things.
Renderer& InstallRenderer(Engine& engine, const RendererOptions& options);

}  // namespace eng
