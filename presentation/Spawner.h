#pragma once
// Puts one of a few authored things where it stands, picked at random, once, and goes. The
// tutorial's island stays as it is.
#include <vector>

#include "platform/core/Behaviours.h"

namespace game {

class Spawner : public Behaviour {
public:
    std::vector<eng::Template> TheObj;

    void Start() override;
};

}  // namespace game
