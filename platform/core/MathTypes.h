#pragma once
// Vector, quaternion and matrix types used everywhere. World convention: left-handed, Y up,
// +X right, +Z forward; a positive yaw turns +Z toward +X. Quaternion maths is the same in
// either handedness; only camera projection has to know (platform/render does).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;
// Colours are linear RGBA in 0..1.
using Color = glm::vec4;

inline constexpr Vector3 kForward{0, 0, 1};
inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};

}  // namespace eng
