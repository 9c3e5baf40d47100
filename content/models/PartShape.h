#pragma once
// One rigid piece of a model: a primitive of a given size, placed on its bone by an offset and
// a turn, in one colour. Models are stacks of these on a bone tree; drawing them is the
// renderer's business, so the rig builders hand each piece to a RigVisuals hook.
#include <functional>

#include "platform/core/MathTypes.h"

namespace eng {
class Cloth;
class GameObject;
}  // namespace eng

namespace content {

enum class ShapeKind { Box, Sphere, Capsule, Cylinder, Cone };

struct PartShape {
    ShapeKind kind = ShapeKind::Box;
    // Full extent along the part's local X, Y and Z (a sphere's diameter in x; a capsule's and a
    // cylinder's diameter in x and z, its height in y; a cone's base in x and z, its height in y).
    eng::Vector3 size{0.1f};
    // Where the part sits on its bone, in the bone's axes, and how it is turned (Euler degrees).
    eng::Vector3 offset{0.0f};
    eng::Vector3 euler{0.0f};
    eng::Color color{1.0f};
};

inline PartShape MakePart(ShapeKind kind, eng::Vector3 size, eng::Vector3 offset, eng::Color color,
                          eng::Vector3 euler = eng::Vector3{0.0f}) {
    return {.kind = kind, .size = size, .offset = offset, .euler = euler, .color = color};
}

constexpr eng::Color Rgb(float r, float g, float b) { return {r, g, b, 1.0f}; }

// What the rig builders call to make parts visible. Either may be empty (a headless rig).
struct RigVisuals {
    // Called once per part with the part's own object (already placed on its bone).
    std::function<void(eng::GameObject& part, const PartShape& shape)> part;
    // Called once per cloth, after its colliders are set, with the cloth's colour.
    std::function<void(eng::Cloth& cloth, eng::Color color)> cloth;
};

}  // namespace content
