#pragma once
// The match's camera rig (follow camera with its shake, the map camera, the lobby camera, the
// storm line and the landing marker) and the storm with its two circles.
namespace eng {
class Scene;
}

namespace game {
class MatchFlow;
class MCamera;
class StormCircle;
}  // namespace game

namespace content {

game::MCamera& BuildCameraRig(eng::Scene& scene, game::MatchFlow& match);
game::StormCircle& BuildStorm(eng::Scene& scene);

}  // namespace content
