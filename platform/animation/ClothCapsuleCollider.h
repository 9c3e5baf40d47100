#pragma once
// A capsule that cloth cannot pass through, fixed to the object it sits on (a bone). It only
// matters to the cloths that list it; its `enabled` flag switches it off for all of them.
// The capsule runs along the local axis `direction` (0 = X, 1 = Y, 2 = Z; others are held to
// that range) through `center`;
// `height` is end to end, caps included, as physics capsules are measured. The object's scale
// is taken as uniform (its largest axis).
#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Transform.h"

namespace eng {

class ClothCapsuleCollider final : public Behaviour {
public:
    Vector3 center{0.0f};
    float radius = 0.1f;
    float height = 0.5f;
    int direction = 1;

    // World end points of the inner segment and the world radius.
    void WorldSegment(Vector3& a, Vector3& b, float& worldRadius) const {
        const Transform& t = transform();
        Vector3 s = t.lossyScale();
        float scale = std::max({s.x, s.y, s.z});
        Vector3 axis{0.0f};
        axis[std::clamp(direction, 0, 2)] = 1.0f;
        float half = std::max(0.0f, height * 0.5f - radius);
        a = t.TransformPoint(center - axis * half);
        b = t.TransformPoint(center + axis * half);
        worldRadius = radius * scale;
    }
};

}  // namespace eng
