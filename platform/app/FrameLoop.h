#pragma once
// Drives an Engine frame after frame: in real time (wall-clock steps, sleeping to the frame
// cap; with a Window installed its BeginFrame reads the events and its EndFrame shows the
// frame) or at exact steps as fast as the machine goes (headless runs, tests, --frames).
#include <cstdint>
#include <filesystem>
#include <functional>

namespace eng {

class Engine;

struct LoopOptions {
    // Stop after this many frames; 0 runs until the engine quits (or SIGINT / SIGTERM).
    uint64_t frames = 0;
    // Exact steps of 1/targetFrameRate, as fast as the machine goes (tests, --frames runs);
    // otherwise steps are measured on the wall clock and the loop sleeps to the frame cap.
    bool exactSteps = false;
    // Called after every frame; returning false ends the loop there (a headless run's watch).
    std::function<bool()> afterFrame;
};

// Returns the engine's exit code.
int RunFrames(Engine& engine, const LoopOptions& options);

// The step of one frame at the engine's frame cap: 1/targetFrameRate, or 1/60 when uncapped.
double FrameStep(const Engine& engine);

// The persistent data folder of the game (the platform's per-user preference folder).
// Empty when the platform has none.
std::filesystem::path DefaultDataFolder();

}  // namespace eng
