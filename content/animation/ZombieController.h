#pragma once
// The zombie's controller: the humanoid states with a shambling gait (arms held out, head
// lolling, a lurching side sway and a dragged right foot), and the same parameters, events and
// deaths, so a zombie bot is driven exactly like any other combatant.
#include "content/animation/HumanoidController.h"

namespace content {

class ZombieController final : public HumanoidController {
public:
    ZombieController() : HumanoidController(ZombieGait()) {}
};

}  // namespace content
