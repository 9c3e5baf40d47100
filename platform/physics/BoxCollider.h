#pragma once
// A box of `size` (before the object's scale) around `center`.
#include "platform/physics/Collider.h"

namespace eng {

class BoxCollider : public Collider {
public:
    Vector3 size{1.0f};

    Bounds LocalBounds() const override { return {center, size * 0.5f}; }
    std::unique_ptr<PhysicsShape> MakeShape(Vector3 scale) const override;
    std::array<float, 4> Dimensions() const override { return {size.x, size.y, size.z, 0.0f}; }
};

}  // namespace eng
