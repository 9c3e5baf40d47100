/*
 * Intersects a ray with a plane using unit vectors, so `enter` is a length and a non-unit normal
 * still works.
 */
#include "platform/physics/PlaneRaycast.h"

#include <cmath>

namespace eng {

bool RaycastPlane(Vector3 origin, Vector3 direction, Vector3 normal, float distance, float& enter) {
    enter = 0.0f;
    const float dl = glm::length(direction), nl = glm::length(normal);
    if (!(dl > 1e-8f) || !(nl > 1e-8f)) return false;
    const Vector3 d = direction / dl, n = normal / nl;
    const float along = glm::dot(d, n);
    if (std::abs(along) < 1e-8f) return false;
    // Normal (0, 2, 0) with distance 4 means y = 2, hence the division.
    enter = (distance / nl - glm::dot(origin, n)) / along;
    return enter > 0.0f;
}

}  // namespace eng
