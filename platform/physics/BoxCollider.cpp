/*
 * Turns the box's scaled size into a Bullet box shape.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/physics/PhysicsBody.h"

namespace eng {

std::unique_ptr<PhysicsShape> BoxCollider::MakeShape(Vector3 scale) const {
    auto s = std::make_unique<PhysicsShape>();
    // Halved because Bullet takes half extents; abs admits mirrored scales, and the minimum keeps
    // a flat box from having no thickness.
    Vector3 half = glm::max(glm::abs(size * scale) * 0.5f, Vector3{1e-3f});
    s->shape = std::make_unique<btBoxShape>(ToBt(half));
    return s;
}

}  // namespace eng
