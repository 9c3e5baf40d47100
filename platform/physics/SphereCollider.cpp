/*
 * Builds a Bullet sphere from absolute radius and scale, at least 0.001, so mirrored or zero
 * scales still give a shape.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/physics/PhysicsBody.h"

namespace eng {

std::unique_ptr<PhysicsShape> SphereCollider::MakeShape(Vector3 scale) const {
    auto s = std::make_unique<PhysicsShape>();
    Vector3 a = glm::abs(scale);
    float r = std::max(std::abs(radius) * std::max({a.x, a.y, a.z}), 1e-3f);
    s->shape = std::make_unique<btSphereShape>(r);
    return s;
}

}  // namespace eng
