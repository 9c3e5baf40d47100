#include "platform/app/FrameLoop.h"

#include <SDL.h>
#include <malloc.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "platform/core/Engine.h"

namespace eng {

namespace {
std::atomic<bool> gInterrupted{false};
extern "C" void OnSignal(int) { gInterrupted = true; }

// The software renderer of a weak device frees megabytes a frame that the allocator would keep
// (the heap cannot shrink past what is still in use above it). Once a second, when more than
// a few megabytes lie free, they go back to the system: about a millisecond, and the resident
// memory of a drawn match stays 20 MB or so lower.
void ReturnFreeMemory(std::chrono::steady_clock::time_point now, std::chrono::steady_clock::time_point& next) {
    if (now < next) return;
    next = now + std::chrono::seconds(1);
#if defined(__GLIBC__)
    constexpr size_t kKeep = 4u << 20;
    if (mallinfo2().fordblks > kKeep) malloc_trim(kKeep);
#endif
}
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
    Clock::time_point nextTrim{};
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
        ReturnFreeMemory(Clock::now(), nextTrim);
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
