#pragma once
// The game's command line. Every option is one row of the table in Options.cpp.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct Options {
    bool help = false;
    bool headless = false;
    uint64_t frames = 0;
    std::optional<uint64_t> seed;
    std::string dataDir;
    // Size of the window (and of the headless frame); 0 keeps the default.
    int width = 0;
    int height = 0;
    bool fullscreen = false;
    // The handheld path: on-screen sticks, mouse turned into touches.
    bool touch = false;
    // Draw through an OpenGL ES 3.0 context (a phone build always does).
    bool gles = false;
    std::string scene;
    // Written from the last frame of a --frames run.
    std::string capture;
    // Graphics quality level 0..5, stored before the first scene starts; unset leaves the
    // stored choice.
    std::optional<int> quality;
    // Written to the save store before the first scene starts.
    std::optional<int> mode;
    bool tutorialDone = false;
    // The human plays itself with the bots' brain.
    bool autopilot = false;
    // Whole headless matches to play one after another (0: play normally), on this many
    // worker threads (0: one per core).
    uint64_t simulate = 0;
    // What the house-ad network has to give: "fill", "none" or "slow".
    std::string ads = "fill";
    int jobs = 0;
};

// Fills `out` from argv. On an unknown or malformed option returns false and writes a
// one-line reason to `error`.
bool ParseOptions(const std::vector<std::string>& args, Options& out, std::string& error);
std::string Usage(const std::string& program);
// A value from the command line as messages show it: cut to a line's worth.
std::string Shortened(std::string_view text);

}  // namespace app
