#pragma once
// The authored game: which scenes exist, which services every scene gets, where play begins.
#include <string_view>

namespace eng {
class Engine;
}

namespace content {

// Registers the scenes and the per-scene services on a fresh engine.
void Install(eng::Engine& engine);
// Loads the scene the game opens with.
void StartFirstScene(eng::Engine& engine);
// Loads a scene by its name ("showcase", ...); false when there is none of that name.
bool StartScene(eng::Engine& engine, std::string_view name);

}  // namespace content
