#include "platform/app/FrameLoop.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "platform/core/Engine.h"

namespace eng {

namespace {
std::atomic<bool> gInterrupted{false};
extern "C" void OnSignal(int) { gInterrupted = true; }
}  // namespace

double FrameStep(const Engine& engine) {
    int fps = engine.time().targetFrameRate;
    return fps > 0 ? 1.0 / fps : 1.0 / 60.0;
}

int RunFrames(Engine& engine, const LoopOptions& options) {
    gInterrupted = false;
    auto previousInt = std::signal(SIGINT, OnSignal);
    auto previousTerm = std::signal(SIGTERM, OnSignal);

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    for (uint64_t frame = 0; options.frames == 0 || frame < options.frames; ++frame) {
        if (engine.quitRequested()) break;
        if (gInterrupted) {
            engine.Quit(0);
            break;
        }
        double step;
        if (options.exactSteps) {
            step = FrameStep(engine);
        } else {
            auto now = Clock::now();
            step = std::chrono::duration<double>(now - last).count();
            last = now;
            if (frame == 0) step = FrameStep(engine);
        }
        engine.Frame(step);
        if (options.afterFrame && !options.afterFrame()) break;
        if (!options.exactSteps) {
            auto target = last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(FrameStep(engine)));
            std::this_thread::sleep_until(target);
        }
    }

    std::signal(SIGINT, previousInt);
    std::signal(SIGTERM, previousTerm);
    return engine.exitCode();
}

std::filesystem::path DefaultDataFolder() {
    char* path = SDL_GetPrefPath("Stormdrop", "Stormdrop");
    if (!path) return {};
    std::filesystem::path p(path);
    SDL_free(path);
    return p;
}

}  // namespace eng
