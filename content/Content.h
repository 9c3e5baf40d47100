#pragma once
// The authored game: which scenes exist, which services every scene gets, where play begins.
#include <string_view>

namespace eng {
class Engine;
class PrefStore;
}  // namespace eng

namespace content {

// How this run plays, beyond what the save store holds.
struct GameSettings {
    // The human plays itself with the bots' brain in every match.
    bool autopilot = false;
};

// Registers the scenes and the per-scene services on a fresh engine.
void Install(eng::Engine& engine, const GameSettings& settings = {});
// Loads the scene the game opens with.
void StartFirstScene(eng::Engine& engine);
// Writes the stored mode's display name, as the menu does while it is shown.
void StoreModeName(eng::PrefStore& prefs);
// Loads a scene by its name ("showcase", ...); false when there is none of that name.
bool StartScene(eng::Engine& engine, std::string_view name);

}  // namespace content
