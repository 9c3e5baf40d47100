#pragma once
// Vector arithmetic for the game above the engine layer, so that only platform/ names the
// maths library: lengths, distances, products, normalising, component-wise minimum, maximum
// and magnitude, and the few rotation builders the procedural meshes and poses need. The
// vector and quaternion types themselves (MathTypes.h) stay the library's: wrapping them in
// classes of our own would cost every maths expression a conversion and buy nothing.
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/MathTypes.h"

namespace eng {

template <glm::length_t N, glm::qualifier Q>
float Length(const glm::vec<N, float, Q>& v) {
    return glm::length(v);
}
template <glm::length_t N, glm::qualifier Q>
float Distance(const glm::vec<N, float, Q>& a, const glm::vec<N, float, Q>& b) {
    return glm::distance(a, b);
}
template <glm::length_t N, glm::qualifier Q>
float Dot(const glm::vec<N, float, Q>& a, const glm::vec<N, float, Q>& b) {
    return glm::dot(a, b);
}
// The unit vector along v; a zero vector has no direction and gives not-a-number, as the
// library's does: callers test the length first where it can be zero.
template <glm::length_t N, glm::qualifier Q>
glm::vec<N, float, Q> Normalize(const glm::vec<N, float, Q>& v) {
    return glm::normalize(v);
}
template <glm::length_t N, glm::qualifier Q>
glm::vec<N, float, Q> Min(const glm::vec<N, float, Q>& a, const glm::vec<N, float, Q>& b) {
    return glm::min(a, b);
}
template <glm::length_t N, glm::qualifier Q>
glm::vec<N, float, Q> Max(const glm::vec<N, float, Q>& a, const glm::vec<N, float, Q>& b) {
    return glm::max(a, b);
}
template <glm::length_t N, glm::qualifier Q>
glm::vec<N, float, Q> Abs(const glm::vec<N, float, Q>& v) {
    return glm::abs(v);
}
inline Vector3 Cross(Vector3 a, Vector3 b) { return glm::cross(a, b); }

inline Quaternion Normalize(Quaternion q) { return glm::normalize(q); }
inline Quaternion Inverse(Quaternion q) { return glm::inverse(q); }
// A turn of `radians` about `axis` (AngleAxis in Mathf.h takes degrees).
inline Quaternion TurnRadians(float radians, Vector3 axis) { return glm::angleAxis(radians, axis); }
// The rotation whose local axes are x, y and z (orthonormal, in the world).
inline Quaternion RotationFromAxes(Vector3 x, Vector3 y, Vector3 z) { return glm::quat_cast(glm::mat3{x, y, z}); }

}  // namespace eng
