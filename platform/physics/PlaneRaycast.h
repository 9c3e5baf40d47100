#pragma once
// A ray against an infinite plane, without the physics world (the mouse ray against the
// ground y = 0). The plane holds the points p with dot(normal, p) = distance.
#include "platform/core/MathTypes.h"

namespace eng {

// Distance along the normalised direction to the plane, in `enter`. False when the ray is
// parallel to the plane or points away from it (then `enter` is 0 or negative), or when
// the direction or the normal is zero.
[[nodiscard]] bool RaycastPlane(Vector3 origin, Vector3 direction, Vector3 normal, float distance, float& enter);
// The ground plane y = 0, normal up.
[[nodiscard]] inline bool RaycastGround(Vector3 origin, Vector3 direction, float& enter) {
    return RaycastPlane(origin, direction, kUp, 0.0f, enter);
}

}  // namespace eng
