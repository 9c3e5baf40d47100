// The reference frame of match_draw_bench (platform/render/ReferenceCubeFrame.h) in a program of
// its own: nothing else made or drawn in the process, one offscreen window of 1280 x 720. Its
// median beside the one match_draw_bench measures shows whether the cubes cost the same there.
//
//   LP_NUM_THREADS=2 build/release/bench/cube_frame_bench [--frames N]
//
// Each frame is timed whole: the cubes, the swap and the wait for the GPU. STORMDROP_GLES=1
// draws through OpenGL ES.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/app/Window.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/ReferenceCubeFrame.h"

using namespace eng;

int main(int argc, char** argv) {
    int frames = 300;
    for (int i = 1; i + 1 < argc; i += 2)
        if (std::string(argv[i]) == "--frames") frames = std::max(1, std::atoi(argv[i + 1]));
    constexpr int kWidth = 1280, kHeight = 720;
    EngineConfig config;
    config.headless = false;
    Engine engine(std::move(config));
    WindowOptions w;
    w.width = kWidth;
    w.height = kHeight;
    w.offscreen = true;
    w.visible = false;
    w.vsync = false;
    w.gles = w.gles || std::getenv("STORMDROP_GLES") != nullptr;
    std::string error;
    if (OpenWindow(engine, w, error) != WindowResult::Opened) {
        std::fprintf(stderr, "no offscreen context: %s\n", error.c_str());
        return 1;
    }
    Window& window = engine.Service<Window>();
    ReferenceCubeFrame cubes;
    std::vector<double> ms;
    for (int i = 0; i < frames + 5; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        cubes.Draw(kWidth, kHeight);
        window.EndFrame(engine.activeScene());
        ReferenceCubeFrame::Finish();
        if (i >= 5) ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("cube frame alone %dx%d, LP_NUM_THREADS=%s: median %.2f ms (10%% %.2f, 90%% %.2f) over %d frames\n",
                kWidth, kHeight, std::getenv("LP_NUM_THREADS") ? std::getenv("LP_NUM_THREADS") : "(unset)",
                ms[ms.size() / 2], ms[ms.size() / 10], ms[ms.size() * 9 / 10], frames);
    return 0;
}
