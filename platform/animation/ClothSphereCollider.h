#pragma once
// A sphere that cloth cannot pass through, fixed to the object it sits on. Cloth uses spheres
// in pairs: the two spheres and the tapered tube between them (a limb that narrows), or one
// sphere alone when the pair's second is empty. A pair counts while its first sphere is enabled.
#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Transform.h"

namespace eng {

class ClothSphereCollider final : public Behaviour {
public:
    Vector3 center{0.0f};
    float radius = 0.1f;

    void WorldSphere(Vector3& c, float& worldRadius) const {
        const Transform& t = transform();
        Vector3 s = t.lossyScale();
        c = t.TransformPoint(center);
        worldRadius = radius * std::max({s.x, s.y, s.z});
    }
};

}  // namespace eng
