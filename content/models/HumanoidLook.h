#pragma once
// How one humanoid body looks: proportions, palette and the pieces worn on the head. Characters
// and zombies share it; the rig builder turns it into parts on the humanoid skeleton.
#include <vector>

#include "content/models/PartShape.h"

namespace content {

struct HumanoidLook {
    const char* name = "";
    // Height (1 = about 1.75 units) and breadth of the body.
    float height = 1.0f;
    float build = 1.0f;
    eng::Color skin{0.93f, 0.76f, 0.62f, 1.0f};
    eng::Color shirt{0.3f, 0.5f, 0.9f, 1.0f};
    eng::Color trousers{0.2f, 0.22f, 0.3f, 1.0f};
    eng::Color shoes{0.15f, 0.12f, 0.1f, 1.0f};
    eng::Color hair{0.25f, 0.16f, 0.1f, 1.0f};
    // Worn on the head bone, offsets in the head's axes for a body of height 1.
    std::vector<PartShape> headgear;
};

}  // namespace content
