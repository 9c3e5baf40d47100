#pragma once
// Builder of a drop pod model: hull, doors hinged around the base ("Door0".. turned to face
// out), a cap ("Cap") and fins, with an Animator on the PodController that starts switched
// off: switching it on plays the opening.
#include "content/models/PartShape.h"
#include "content/models/PodLooks.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng

namespace content {

eng::Animator& BuildPodRig(eng::GameObject& root, const PodLook& look, const RigVisuals& visuals);

}  // namespace content
