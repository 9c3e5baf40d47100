#pragma once
// Every service the game installs, in the game's order, headless: for tests and benchmarks
// that run real scenes of the game.
#include <filesystem>

namespace eng {
class Engine;
}

namespace testsupport {

// `navigationCache` empty: the navigation mesh is built at every load and not kept.
void InstallGameServices(eng::Engine& engine, const std::filesystem::path& navigationCache = {});

}  // namespace testsupport
