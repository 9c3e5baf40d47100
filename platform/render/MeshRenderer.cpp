/*
 * Caches the world-space box of a renderer's mesh and enters the renderer in RenderWorld's list
 * while it is enabled.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/Transform.h"
#include "platform/render/RenderWorld.h"

namespace eng {

const Bounds& MeshRenderer::worldBounds() const {
    const Transform& t = transform();
    if (!mesh) {
        bounds_ = {t.position(), Vector3{0.0f}};
        return bounds_;
    }
    // worldVersion starts above 0 once a transform exists, so the first call always computes.
    const uint32_t tv = t.worldVersion() + 1;
    // The id is compared as well because versions count per mesh: two meshes that were each Set
    // once are both at version 2, so swapping one for the other would go unnoticed.
    if (tv != boundsTransformVersion_ || mesh->version() != boundsMeshVersion_ || mesh->id() != boundsMeshId_) {
        bounds_ = TransformBounds(mesh->bounds(), t.localToWorldMatrix());
        boundsTransformVersion_ = tv;
        boundsMeshVersion_ = mesh->version();
        boundsMeshId_ = mesh->id();
    }
    return bounds_;
}

void MeshRenderer::OnEnable() { RenderWorld::Track(&RenderWorld::meshRenderers, this, true); }
void MeshRenderer::OnDisable() { RenderWorld::Track(&RenderWorld::meshRenderers, this, false); }

}  // namespace eng
