/*
 * Gives a capsule's local bounds and its Bullet shape, both along the same checked axis.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/physics/PhysicsBody.h"

namespace eng {

namespace {
// Anything but 0 or 2 falls back to Y, so the result can index a vector.
int Axis(int direction) { return direction == 0 || direction == 2 ? direction : 1; }
}  // namespace

Bounds CapsuleCollider::LocalBounds() const {
    Vector3 e{radius};
    e[Axis(direction)] = std::max(height * 0.5f, radius);
    return {center, e};
}

std::unique_ptr<PhysicsShape> CapsuleCollider::MakeShape(Vector3 scale) const {
    auto s = std::make_unique<PhysicsShape>();
    const int axis = Axis(direction);
    Vector3 a = glm::abs(scale);
    // The larger of the two scales across the axis widens the radius: along Y, scale (2, 1, 3)
    // takes 0.5 to 1.5.
    float across = 0.0f;
    for (int i = 0; i < 3; ++i)
        if (i != axis) across = std::max(across, a[i]);
    float r = std::max(std::abs(radius) * across, 1e-3f);
    float h = std::abs(height) * a[axis];
    // Bullet's capsule height leaves out the caps: height 2 with radius 0.5 gives 1. When nothing
    // is left, a sphere is made.
    float cylinder = std::max(h - 2.0f * r, 0.0f);
    if (cylinder <= 0.0f) {
        s->shape = std::make_unique<btSphereShape>(r);
    } else if (axis == 0) {
        s->shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
    } else if (axis == 2) {
        s->shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
    } else {
        s->shape = std::make_unique<btCapsuleShape>(r, cylinder);
    }
    return s;
}

}  // namespace eng
