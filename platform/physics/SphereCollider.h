#pragma once
// A sphere of `radius` around `center`; the largest axis of the object's scale scales it.
#include "platform/physics/Collider.h"

namespace eng {

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    Bounds LocalBounds() const override { return {center, Vector3{radius}}; }
    std::unique_ptr<PhysicsShape> MakeShape(Vector3 scale) const override;
    std::array<float, 4> Dimensions() const override { return {radius, 0.0f, 0.0f, 0.0f}; }
};

}  // namespace eng
