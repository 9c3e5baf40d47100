#include "platform/animation/TwoBoneIK.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"

namespace eng {

namespace {

float Length(Vector3 v) { return std::sqrt(glm::dot(v, v)); }

// Angle (radians) between two non-zero vectors.
float AngleBetween(Vector3 a, Vector3 b) {
    float d = Length(a) * Length(b);
    if (d < 1e-12f) return 0.0f;
    return std::acos(std::clamp(glm::dot(a, b) / d, -1.0f, 1.0f));
}

float CosineRule(float adjacent1, float adjacent2, float opposite) {
    float c = (adjacent1 * adjacent1 + adjacent2 * adjacent2 - opposite * opposite) / (2.0f * adjacent1 * adjacent2);
    return std::acos(std::clamp(c, -1.0f, 1.0f));
}

}  // namespace

LimbAngles SolveLimbAngles(float upper, float lower, float reach) {
    LimbAngles a;
    if (upper <= 0.0f || lower <= 0.0f) return a;
    float d = std::clamp(reach, std::fabs(upper - lower) + 1e-6f, upper + lower);
    a.upper = CosineRule(upper, d, lower);
    a.bend = 3.14159265358979f - CosineRule(upper, lower, d);
    return a;
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    Vector3 f = glm::normalize(from);
    Vector3 t = glm::normalize(to);
    float c = glm::dot(f, t);
    if (c > 1.0f - 1e-7f) return Quaternion{1, 0, 0, 0};
    if (c < -1.0f + 1e-7f) {
        // Opposite: any axis across `from` will do; take a stable one.
        Vector3 axis = glm::cross(f, std::fabs(f.x) < 0.9f ? kRight : kUp);
        return glm::angleAxis(3.14159265358979f, glm::normalize(axis));
    }
    Vector3 axis = glm::cross(f, t);
    return glm::normalize(Quaternion{1.0f + c, axis.x, axis.y, axis.z});
}

void SolveTwoBoneIK(Transform& upper, Transform& middle, Transform& end, Vector3 target, float weight, Vector3 pole) {
    weight = Clamp01(weight);
    if (weight <= 0.0f) return;
    const Vector3 a = upper.position();
    const Vector3 b = middle.position();
    const Vector3 c = end.position();
    const float l1 = Length(b - a);
    const float l2 = Length(c - b);
    if (l1 < 1e-6f || l2 < 1e-6f) return;
    const Vector3 goal = c + (target - c) * weight;
    const Vector3 toGoal = goal - a;
    const float reach = Length(toGoal);
    if (reach < 1e-6f) return;

    // 1. Open or close the middle joint to the bend the triangle needs.
    Vector3 axis = glm::cross(b - a, c - b);
    if (glm::dot(axis, axis) < 1e-10f * l1 * l1 * l2 * l2) {
        // Straight limb: bend so the middle joint ends up on the pole side.
        axis = glm::cross(c - b, -pole);
        if (glm::dot(axis, axis) < 1e-12f) axis = glm::cross(c - b, std::fabs((c - b).x) < 0.9f * l2 ? kRight : kUp);
    }
    axis = glm::normalize(axis);
    const float current = AngleBetween(a - b, c - b);
    const float wanted = 3.14159265358979f - SolveLimbAngles(l1, l2, reach).bend;
    // Turning (c - b) about axis moves it toward (a - b): a positive angle closes the joint.
    middle.SetRotation(glm::normalize(glm::angleAxis(current - wanted, axis) * middle.rotation()));

    // 2. Swing the whole limb about its root so that the end lies on the line to the goal.
    const Vector3 newEnd = end.position();
    upper.SetRotation(glm::normalize(FromToRotation(newEnd - a, toGoal) * upper.rotation()));
}

void SolveLookAt(Transform& head, Vector3 localForward, Vector3 target, float weight, float maxDegrees) {
    weight = Clamp01(weight);
    if (weight <= 0.0f) return;
    const Vector3 to = target - head.position();
    if (glm::dot(to, to) < 1e-10f) return;
    const Quaternion rot = head.rotation();
    const Vector3 forward = rot * localForward;
    Quaternion turn = FromToRotation(forward, to);
    float degrees = Angle(Quaternion{1, 0, 0, 0}, turn);
    float limit = std::min(degrees, maxDegrees) * weight;
    float t = degrees > 1e-4f ? limit / degrees : 0.0f;
    head.SetRotation(glm::normalize(glm::slerp(Quaternion{1, 0, 0, 0}, turn, t) * rot));
}

}  // namespace eng
