#pragma once
// Draws the cloth on its object as a mesh rebuilt from the simulated particles each frame.
#include "platform/core/Behaviours.h"
#include "platform/render/Mesh.h"

namespace eng {
class Cloth;
}

namespace content {

class ClothMesh : public eng::Behaviour {
public:
    void Start() override;
    void LateUpdate() override;

    eng::MeshPtr mesh = std::make_shared<eng::Mesh>();

private:
    eng::Ref<eng::Cloth> cloth_;
    size_t triangles_ = 0;
    uint64_t drawn_ = ~uint64_t{0};  // the cloth's version the mesh shows
};

}  // namespace content
