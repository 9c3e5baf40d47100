/*
 * Ages a trail and extends it once per frame, keeping its points oldest first. Enabling and
 * disabling the component tell RenderWorld's list of trails.
 */
#include "platform/render/TrailRenderer.h"

#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderWorld.h"

namespace eng {

void TrailRenderer::LateUpdate() {
    const float now = Time().time();
    // Drop the points that have faded out (they are oldest first).
    size_t dead = 0;
    while (dead < points_.size() && now - points_[dead].time > time) ++dead;
    if (dead) points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(dead));
    if (!emitting) return;
    const Vector3 p = transform().position();
    if (!points_.empty()) {
        Vector3 d = p - points_.back().position;
        // Squared lengths spare a square root. With a minimum of 0.1, a step of 0.06 lays nothing,
        // but a second one, measured from the same last point, makes 0.12 and does.
        if (glm::dot(d, d) < minVertexDistance * minVertexDistance) return;
    }
    if (maxPoints > 0 && static_cast<int>(points_.size()) >= maxPoints) points_.erase(points_.begin());
    points_.push_back({p, now});
}

void TrailRenderer::OnEnable() { RenderWorld::Track(&RenderWorld::trails, this, true); }
void TrailRenderer::OnDisable() { RenderWorld::Track(&RenderWorld::trails, this, false); }

}  // namespace eng
