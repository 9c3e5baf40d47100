/*
 * Assembles a pod from the ground up: base and accent ring, a ring of doors, the cap resting on
 * them, then the fins. Doors and cap are objects of their own so that they can move apart from the
 * hull, while base and fins are parts of the root.
 */
#include "content/models/PodRig.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/animation/PodController.h"
#include "content/models/HumanoidRig.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Scene.h"

namespace content {

using namespace eng;

namespace {
constexpr float kBaseHeight = 0.25f;
constexpr float kDoorShare = 0.7f;  // of the pod's height; the cap makes the rest
}  // namespace

Animator& BuildPodRig(GameObject& root, const PodLook& look, const RigVisuals& visuals) {
    Scene& scene = root.scene();
    const float r = look.radius, h = look.height;
    AddPart(root, MakePart(ShapeKind::Cylinder, {2.0f * r, kBaseHeight, 2.0f * r}, {0, 0.5f * kBaseHeight, 0}, look.hull), visuals);
    AddPart(root, MakePart(ShapeKind::Cylinder, {2.1f * r, 0.05f, 2.1f * r}, {0, 0.03f, 0}, look.accent), visuals);

    const float doorHeight = kDoorShare * h;
    // The doors form a regular polygon with its corners on radius r. Four doors at r 0.9 have
    // sides of 1.273, widened by 1.04 to 1.324 so neighbours overlap at the corners, and stand
    // 0.636 from the centre. A closed ring needs at least three doors.
    const float doorWidth = 2.0f * r * std::sin(3.14159265f / static_cast<float>(look.doors)) * 1.04f;
    const float apothem = r * std::cos(3.14159265f / static_cast<float>(look.doors));
    for (int i = 0; i < look.doors; ++i) {
        const float yaw = 360.0f * static_cast<float>(i) / static_cast<float>(look.doors);
        GameObject& door = scene.CreateObject("Door" + std::to_string(i), &root.transform());
        door.transform().SetLocalRotation(Euler(0.0f, yaw, 0.0f));
        // The rotation must be set first, as it also swings the position round the ring. The
        // origin lies at the door's foot, so turning the object tips the door about its bottom
        // edge.
        door.transform().SetLocalPosition(door.transform().localRotation() * Vector3{0.0f, kBaseHeight, apothem});
        AddPart(door, MakePart(ShapeKind::Box, {doorWidth, doorHeight, 0.06f}, {0, 0.5f * doorHeight, 0}, look.doorColor), visuals);
        AddPart(door, MakePart(ShapeKind::Box, {0.5f * doorWidth, 0.06f, 0.07f}, {0, 0.6f * doorHeight, 0.01f}, look.accent), visuals);
    }

    GameObject& cap = scene.CreateObject("Cap", &root.transform());
    cap.transform().SetLocalPosition({0.0f, kBaseHeight + doorHeight, 0.0f});
    const float capHeight = (1.0f - kDoorShare) * h;
    const Vector3 capSize = look.capShape == ShapeKind::Sphere ? Vector3{2.0f * r, 2.0f * capHeight, 2.0f * r}
                                                              : Vector3{2.0f * r, capHeight, 2.0f * r};
    // A sphere is centred on the top of the doors so that its upper half makes a dome; other caps
    // are raised by half their height to rest there.
    AddPart(cap, MakePart(look.capShape, capSize, {0, look.capShape == ShapeKind::Sphere ? 0.0f : 0.5f * capHeight, 0}, look.hull), visuals);

    for (int i = 0; i < look.fins; ++i) {
        // The half step puts fins between doors when the counts match: four fins stand at 45, 135,
        // 225 and 315 degrees, four doors at 0, 90, 180 and 270.
        const float yaw = 360.0f * (static_cast<float>(i) + 0.5f) / static_cast<float>(look.fins);
        const Quaternion turn = Euler(0.0f, yaw, 0.0f);
        PartShape fin = MakePart(ShapeKind::Box, {0.05f, 0.6f, 0.45f}, turn * Vector3{0.0f, 0.4f, r + 0.15f}, look.accent,
                                 {0.0f, yaw, 0.0f});
        AddPart(root, fin, visuals);
    }

    Animator& animator = root.AddComponent<Animator>(std::make_unique<PodController>(look.doors));
    animator.SetEnabled(false);
    return animator;
}

}  // namespace content
