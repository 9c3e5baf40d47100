#pragma once
// Builders of humanoid models: the HumanoidSkeleton bone tree under a root object, the body's
// rigid parts on the bones (handed to the visuals hook), and the root's Animator. Call them
// on a fresh root while building a template or scene; the Animator is added last, so it
// finds every bone when the tree wakes.
// The two eyes are the head bone's parts named "Eye", the left one first.
#include <memory>

#include "content/models/CharacterLooks.h"
#include "content/models/HumanoidLook.h"
#include "content/models/PartShape.h"

namespace eng {
class Animator;
class AnimatorController;
class GameObject;
}  // namespace eng

namespace content {

// Any humanoid body played by `controller`.
eng::Animator& BuildHumanoidRig(eng::GameObject& root, const HumanoidLook& look,
                                std::unique_ptr<eng::AnimatorController> controller, const RigVisuals& visuals);

// A playable character on the HumanoidController; a character with a cape gets a Cloth
// ("Cape", under the chest) with capsule colliders on the chest and thighs and a sphere pair
// down the back.
eng::Animator& BuildCharacterRig(eng::GameObject& root, const CharacterLook& look, const RigVisuals& visuals);

// A zombie on the ZombieController.
eng::Animator& BuildZombieRig(eng::GameObject& root, const HumanoidLook& look, const RigVisuals& visuals);

// Places one part on `bone` as a child object named "Part" and hands it to the visuals hook.
eng::GameObject& AddPart(eng::GameObject& bone, const PartShape& shape, const RigVisuals& visuals);

}  // namespace content
