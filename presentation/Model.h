#pragma once
// One playable character model: its shop price, and the foot-step animation event.
#include "platform/core/Behaviours.h"

namespace game {

class Models;

class Model : public Behaviour {
public:
    int Price = 0;

    void Start() override;
    // Animation event on each foot contact.
    void FootStep();

private:
    Ref<Models> TheMod;
};

}  // namespace game
