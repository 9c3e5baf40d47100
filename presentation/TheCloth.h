#pragma once
// Sits on a piece of cloth: in a match, cloth worn by a bot stops simulating from the start.
// The human's clothes and every cloth in the menu keep moving.
#include "platform/core/Behaviours.h"

namespace game {

class TheCloth : public Behaviour {
public:
    void Start() override;
};

}  // namespace game
