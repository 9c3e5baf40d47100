#pragma once
// The match scene (build index 1): the island, the storm, the camera rig, the human and the
// controller object with the match manager, and every screen of the match.
namespace eng {
class Engine;
}

namespace content {

void RegisterMatchScene(eng::Engine& engine);

}  // namespace content
