#pragma once
// A real engine drawing real frames with SDL's offscreen video driver (Mesa in CI), for the
// tests that look at pixels. Stepped exactly, seeded, with an in-memory store.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/MathTypes.h"
#include "platform/render/Texture.h"
#include "tests/support/TempFolder.h"

namespace eng {
class Renderer;
}

namespace testsupport {

class OffscreenEngine {
public:
    // `beforeRenderer` adds the services that must come before the renderer (2D list makers).
    // Relative capture names go into `captureFolder` (a folder of this engine's own, removed
    // with it, unless told).
    explicit OffscreenEngine(int width = 1280, int height = 720,
                             const std::function<void(eng::Engine&)>& beforeRenderer = {},
                             const std::filesystem::path& captureFolder = {});
    ~OffscreenEngine();

    // False (with the reason in error()) when no GL 3.3 context could be had.
    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }
    eng::Engine& engine() { return *engine_; }
    eng::Renderer& renderer() { return *renderer_; }

    void Step(int frames = 1, double dt = 1.0 / 30.0);
    // Asks for a capture, runs one frame, waits until the file is written (or has failed), and
    // returns the picture. Without a path the file goes into this engine's own folder.
    const eng::Texture& Capture(int superSize = 1, const std::string& path = "");
    // This engine's own folder, for the files a test writes.
    const std::filesystem::path& folder() const { return folder_.path; }

    // The pixel under a screen point (pixels, bottom-left origin) of a picture drawn at
    // `superSize` times the screen.
    static std::array<int, 3> Pixel(const eng::Texture& picture, eng::Vector3 screenPoint, int superSize = 1);
    static float Luminance(const std::array<int, 3>& p) { return 0.2126f * p[0] + 0.7152f * p[1] + 0.0722f * p[2]; }

private:
    // Made first and removed last: the renderer writes into it until it is gone.
    TempFolder folder_{"capture"};
    std::unique_ptr<eng::Engine> engine_;
    eng::Renderer* renderer_ = nullptr;
    std::string error_;
};

}  // namespace testsupport
