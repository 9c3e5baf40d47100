#pragma once
// A texture that flows across its surface (the sea): the offset of the material's main
// texture follows the time since the scene loaded, so it starts again from nothing with every
// load and never drifts from accumulated steps.
#include "platform/core/Behaviours.h"

namespace eng {
class MeshRenderer;
}

namespace game {

class TextureMove : public Behaviour {
public:
    float Speed = 5.0f;
    // The direction the texture moves in, texture units per second at Speed 1.
    Vector2 DIr{0.0f};

    void Start() override;
    void Update() override;

private:
    Ref<eng::MeshRenderer> rend_;
};

}  // namespace game
