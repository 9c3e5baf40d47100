#pragma once
// Draws a mesh with a shared material at its object's transform, while enabled and active.
// Renderers that share a mesh and a material are drawn together in one instanced call.
// Without a mesh or a material it draws nothing.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Geometry.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace eng {

class MeshRenderer : public Behaviour {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr m, MaterialPtr mat) : mesh(std::move(m)), sharedMaterial(std::move(mat)) {}

    MeshPtr mesh;
    MaterialPtr sharedMaterial;
    bool castShadows = true;

    // The shared material (changing it changes every renderer that holds it).
    Material* material() const { return sharedMaterial.get(); }
    // The world-space box of the mesh, recomputed when the transform or the mesh changed.
    const Bounds& worldBounds() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    mutable Bounds bounds_;
    mutable uint32_t boundsTransformVersion_ = 0;
    mutable uint32_t boundsMeshVersion_ = 0;
    mutable uint64_t boundsMeshId_ = 0;
};

}  // namespace eng
