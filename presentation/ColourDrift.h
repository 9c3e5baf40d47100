#pragma once
// A glowing surface that drifts from colour to colour: the emission colour of its renderer's
// material moves toward one of TheColors at a steady rate and, once there, picks another at
// random (possibly the same one again). The material is shared, so every renderer holding it
// glows in step; one ColourDrift per material is enough.
#include <vector>

#include "platform/core/Behaviours.h"
#include "platform/core/Random.h"

namespace eng {
class MeshRenderer;
}

namespace game {

class ColourDrift : public Behaviour {
public:
    std::vector<Color> TheColors;
    // Colour change per second, as a distance between colours counted with alpha.
    float Speed = 5.0f;
    // The colour being moved toward.
    int Which = 0;

    void Start() override;
    void Update() override;

private:
    Ref<eng::MeshRenderer> TheRend;
    eng::Random dice_;
};

}  // namespace game
