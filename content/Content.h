#pragma once
// The authored game: which scenes exist, which services every scene gets, where play begins.
namespace eng {
class Engine;
}

namespace content {

// Registers the scenes and the per-scene services on a fresh engine.
void Install(eng::Engine& engine);
// Loads the scene the game opens with.
void StartFirstScene(eng::Engine& engine);

}  // namespace content
