#pragma once
// The menu's 3D stage: a strip of beach at the island's shore under the match's sky, with a
// round podium for the character preview and a second one down the beach for the pod preview,
// palms and rocks around them, the camera and the two camera poses the menu moves between.
#include <memory>

#include "platform/core/GameObject.h"

namespace eng {
class Material;
class Scene;
class Transform;
}  // namespace eng

namespace game {
class LandPod;
class Models;
}  // namespace game

namespace content {

class ModelLibrary;

struct MenuStage {
    eng::Ref<eng::Transform> camera, characterPose, podPose;
    eng::Ref<game::Models> characters;
    eng::Ref<game::LandPod> pod;
    // The sand: the world material the settings panel restyles.
    std::shared_ptr<eng::Material> ground;
};

// Builds the stage. The models draw with `library`'s meshes and materials, which must outlive
// the scene.
MenuStage BuildMenuStage(eng::Scene& scene, ModelLibrary& library);

}  // namespace content
