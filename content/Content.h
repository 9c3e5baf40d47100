#pragma once
// The authored game: which scenes exist, which services every scene gets, where play begins.
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/ads/AdFill.h"

namespace eng {
class Engine;
class PrefStore;
}  // namespace eng

namespace content {

// How this run plays, beyond what the save store holds.
struct GameSettings {
    // The human plays itself with the bots' brain in every match.
    bool autopilot = false;
    // Matches say on standard output when they are over.
    bool sayGameOver = true;
    // What the house-ad network has to give: every fallback of the ads can be played.
    eng::AdFill adFill = eng::AdFill::Fill;
};

// What differs between the game's runs, the tests and the benchmarks when the services go in.
struct ServiceOptions {
    // A window with an OpenGL context: the renderer draws and audio plays on a device.
    bool gpu = false;
    // Where screenshots with a relative name are written.
    std::filesystem::path captureFolder;
    // The renderer's own default when not given.
    std::optional<int> qualityLevel;
    // Where navigation meshes are kept between runs; empty: built at every load, not kept.
    std::filesystem::path navigationCache;
    // How the game plays this run.
    GameSettings game;
};

// The one order in which every engine service goes in, used by the game, the tests and the
// benchmarks; then Install. Throws what the renderer throws when it cannot start.
void InstallServices(eng::Engine& engine, const ServiceOptions& options = {});
// Its two halves around the renderer, for a caller that makes the renderer itself. First the
// application, input, the interface and audio: the services that hand 2D lists to the
// renderer go before it, so their lists are ready when it draws.
void InstallServicesBeforeRenderer(eng::Engine& engine, bool audioDevice);
// Then physics, animation, navigation, and the game's scenes (Install).
void InstallServicesAfterRenderer(eng::Engine& engine, const std::filesystem::path& navigationCache,
                                  const GameSettings& game = {});

// Registers the scenes and the per-scene services on a fresh engine.
void Install(eng::Engine& engine, const GameSettings& settings = {});
// Loads the scene the game opens with.
void StartFirstScene(eng::Engine& engine);
// Writes the stored mode's display name, as the menu does while it is shown.
void StoreModeName(eng::PrefStore& prefs);
// Loads a scene by its name ("showcase", ...); false when there is none of that name.
bool StartScene(eng::Engine& engine, std::string_view name);

}  // namespace content
