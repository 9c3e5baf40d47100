#pragma once
// The game's command line. Every option is one row of the table in Options.cpp.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool help = false;
    bool headless = false;
    uint64_t frames = 0;
    std::optional<uint64_t> seed;
    std::string dataDir;
};

// Fills `out` from argv. On an unknown or malformed option returns false and writes a
// one-line reason to `error`.
bool ParseOptions(const std::vector<std::string>& args, Options& out, std::string& error);
std::string Usage(const std::string& program);

}  // namespace app
