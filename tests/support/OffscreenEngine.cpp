#include "tests/support/OffscreenEngine.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/app/Window.h"
#include "platform/core/Scene.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/Renderer.h"

namespace testsupport {

OffscreenEngine::OffscreenEngine(int width, int height, const std::function<void(eng::Engine&)>& beforeRenderer,
                                 const std::filesystem::path& captureFolder) {
    eng::EngineConfig config;
    config.seed = 1;
    config.headless = false;
    engine_ = std::make_unique<eng::Engine>(std::move(config));
    engine_->screen().width = width;
    engine_->screen().height = height;
    eng::WindowOptions w;
    w.width = width;
    w.height = height;
    w.offscreen = true;
    w.visible = false;
    w.vsync = false;
    // The pixel tests run once more on the context a phone has (tests/CMakeLists.txt sets it).
    w.gles = w.gles || std::getenv("STORMDROP_GLES") != nullptr;
    if (eng::OpenWindow(*engine_, w, error_) != eng::WindowResult::Opened) return;
    if (beforeRenderer) beforeRenderer(*engine_);
    eng::RendererOptions ro;
    ro.gpu = true;
    ro.captureFolder = captureFolder.empty() ? folder_.path : captureFolder;
    renderer_ = &eng::InstallRenderer(*engine_, ro);
}

OffscreenEngine::~OffscreenEngine() = default;

void OffscreenEngine::Step(int frames, double dt) {
    for (int i = 0; i < frames; ++i) engine_->Frame(dt);
}

const eng::Texture& OffscreenEngine::Capture(int superSize, const std::string& path) {
    renderer_->CaptureScreenshot(path.empty() ? (folder_ / "capture.png").string() : path, superSize);
    Step();
    // The file is written on the renderer's own thread; a test that reads it must find it whole.
    renderer_->FinishWrites();
    return renderer_->lastCapture();
}

std::array<int, 3> OffscreenEngine::Pixel(const eng::Texture& picture, eng::Vector3 p, int superSize) {
    const int k = std::max(superSize, 1);
    const int x = std::clamp(static_cast<int>(p.x * k), 0, picture.width() - 1);
    // Screen points count up from the bottom, picture rows down from the top: in a picture 720
    // high, y = 0 is row 719, and y = 720 gives -1, clamped to row 0.
    const int y = std::clamp(picture.height() - 1 - static_cast<int>(p.y * k), 0, picture.height() - 1);
    const uint8_t* px = &picture.pixels()[(static_cast<size_t>(y) * picture.width() + x) * 4];
    return {px[0], px[1], px[2]};
}

}  // namespace testsupport
