#pragma once
// A capsule of total `height` (caps included) and `radius` around `center`, along the
// object's local axis `direction` (0 = X, 1 = Y, 2 = Z). A height below twice the radius
// makes a sphere.
#include "platform/physics/Collider.h"

namespace eng {

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    Bounds LocalBounds() const override;
    std::unique_ptr<PhysicsShape> MakeShape(Vector3 scale) const override;
    std::array<float, 4> Dimensions() const override { return {radius, height, float(direction), 0.0f}; }
};

}  // namespace eng
