/*
 * Turns a HumanoidLook into a bone tree with rigid parts on it and an Animator on the root.
 * Characters and zombies share one builder and differ in the controller passed in; a caped
 * character then gets a cloth and its colliders on the finished skeleton. Part measures are
 * written for height 1 and build 1 and scaled during assembly. Drawing is left to the RigVisuals
 * hooks, so empty hooks give the same objects undrawn.
 */
#include "content/models/HumanoidRig.h"

#include <vector>

#include "content/animation/HumanoidController.h"
#include "content/animation/HumanoidSkeleton.h"
#include "content/animation/ZombieController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Cloth.h"
#include "platform/animation/ClothCapsuleCollider.h"
#include "platform/animation/ClothSphereCollider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Scene.h"

namespace content {

using namespace eng;
using B = HumanBodyBones;

namespace {

constexpr Color kEyes{0.08f, 0.08f, 0.1f, 1.0f};

struct BoneParts {
    B bone;
    PartShape shape;
    bool broad;  // widens with the body's build
};

// Parts are narrow unless marked broad, so the build widens the hips, spine, chest and thighs
// while the head, neck, arms, shins and feet keep their girth.
std::vector<BoneParts> BodyParts(const HumanoidLook& l) {
    auto p = [](B bone, ShapeKind k, Vector3 size, Vector3 offset, Color c, bool broad = false) {
        return BoneParts{bone, MakePart(k, size, offset, c), broad};
    };
    std::vector<BoneParts> v = {
        p(B::Hips, ShapeKind::Box, {0.3f, 0.16f, 0.2f}, {0, 0, 0}, l.trousers, true),
        p(B::Spine, ShapeKind::Box, {0.3f, 0.22f, 0.19f}, {0, 0.1f, 0}, l.shirt, true),
        p(B::Chest, ShapeKind::Box, {0.38f, 0.3f, 0.22f}, {0, 0.12f, 0}, l.shirt, true),
        p(B::Neck, ShapeKind::Cylinder, {0.09f, 0.09f, 0.09f}, {0, 0.04f, 0}, l.skin),
        p(B::Head, ShapeKind::Sphere, {0.26f, 0.26f, 0.26f}, {0, 0.12f, 0}, l.skin),
        p(B::Head, ShapeKind::Sphere, {0.27f, 0.16f, 0.27f}, {0, 0.18f, -0.02f}, l.hair),
    };
    // The casts count on the enum listing each upper arm directly before its forearm and hand;
    // another order would dress the wrong bones. The leg loop leans on the same layout.
    for (B upper : {B::LeftUpperArm, B::RightUpperArm}) {
        B lower = static_cast<B>(static_cast<int>(upper) + 1), hand = static_cast<B>(static_cast<int>(upper) + 2);
        v.push_back(p(upper, ShapeKind::Capsule, {0.09f, 0.29f, 0.09f}, {0, -0.135f, 0}, l.shirt));
        v.push_back(p(lower, ShapeKind::Capsule, {0.08f, 0.27f, 0.08f}, {0, -0.125f, 0}, l.skin));
        v.push_back(p(hand, ShapeKind::Sphere, {0.09f, 0.09f, 0.09f}, {0, -0.04f, 0}, l.skin));
    }
    for (B upper : {B::LeftUpperLeg, B::RightUpperLeg}) {
        B lower = static_cast<B>(static_cast<int>(upper) + 1), foot = static_cast<B>(static_cast<int>(upper) + 2);
        v.push_back(p(upper, ShapeKind::Capsule, {0.13f, 0.44f, 0.13f}, {0, -0.21f, 0}, l.trousers, true));
        v.push_back(p(lower, ShapeKind::Capsule, {0.11f, 0.44f, 0.11f}, {0, -0.21f, 0}, l.trousers));
        v.push_back(p(foot, ShapeKind::Box, {0.1f, 0.08f, 0.22f}, {0, -0.02f, 0.05f}, l.shoes));
    }
    // Headgear is never broad: like the head it grows with height alone, so it still fits on a
    // wide body.
    for (const PartShape& hat : l.headgear) v.push_back({B::Head, hat, false});
    return v;
}

// The eyes: thin tiles just proud of the face, so that tipped forward about their own middle
// (a blink) they close to a slit.
PartShape EyeShape(float side) { return MakePart(ShapeKind::Box, {0.04f, 0.04f, 0.008f}, {side * 0.05f, 0.13f, 0.126f}, kEyes); }

// These joints move outward with the build; otherwise a widened chest or hips would swallow the
// limbs.
bool IsLimbRoot(B b) {
    return b == B::LeftUpperArm || b == B::RightUpperArm || b == B::LeftUpperLeg || b == B::RightUpperLeg;
}

// Looks the bone up by its path under the root. The skeleton must already be built, since the
// result of Find is dereferenced directly.
GameObject& Bone(GameObject& root, B b) {
    return root.transform().Find(HumanoidBonePath(static_cast<int>(b)))->gameObject();
}

// At height 1 and build 1 the cape hangs 0.17 behind the chest bone: clear of the chest box, whose
// back is at 0.11, and of the chest collider, whose radius is 0.15. Depths and widths follow w and
// lengths follow h, so the gaps keep their proportion on other bodies.
void AddCape(GameObject& root, const CharacterLook& look, const RigVisuals& visuals) {
    const float h = look.body.height, w = look.body.height * look.body.build;
    GameObject& chest = Bone(root, B::Chest);
    GameObject& cape = root.scene().CreateObject("Cape", &chest.transform());
    cape.transform().SetLocalPosition({0.0f, 0.25f * h, -0.17f * w});
    Cloth& cloth = cape.AddComponent<Cloth>();
    cloth.columns = 5;
    cloth.rows = 7;
    cloth.width = 0.4f * w;
    cloth.length = 0.8f * h;

    auto capsule = [&](B bone, Vector3 center, float radius, float height) {
        auto& c = Bone(root, bone).AddComponent<ClothCapsuleCollider>();
        c.center = center;
        c.radius = radius;
        c.height = height;
        c.direction = 1;
        cloth.capsuleColliders.push_back(Ref<ClothCapsuleCollider>{c});
    };
    capsule(B::Chest, {0.0f, 0.1f * h, 0.0f}, 0.15f * w, 0.5f * h);
    capsule(B::LeftUpperLeg, {0.0f, -0.21f * h, 0.0f}, 0.08f * w, 0.5f * h);
    capsule(B::RightUpperLeg, {0.0f, -0.21f * h, 0.0f}, 0.08f * w, 0.5f * h);

    auto sphere = [&](B bone, Vector3 center, float radius) -> ClothSphereCollider& {
        auto& s = Bone(root, bone).AddComponent<ClothSphereCollider>();
        s.center = center;
        s.radius = radius;
        return s;
    };
    ClothSphereCollider& back = sphere(B::Hips, {0.0f, 0.0f, 0.0f}, 0.15f * w);
    ClothSphereCollider& waist = sphere(B::Spine, {0.0f, 0.1f * h, 0.0f}, 0.15f * w);
    cloth.sphereColliders.push_back({Ref<ClothSphereCollider>{back}, Ref<ClothSphereCollider>{waist}});
    if (visuals.cloth) visuals.cloth(cloth, look.capeColor);
}

}  // namespace

// The shape is used as given, so callers scale its size and offset first. The size never enters
// the transform; it reaches the hook only through the shape.
GameObject& AddPart(GameObject& bone, const PartShape& shape, const RigVisuals& visuals) {
    GameObject& part = bone.scene().CreateObject("Part", &bone.transform());
    part.transform().SetLocalPosition(shape.offset);
    part.transform().SetLocalRotation(Euler(shape.euler));
    if (visuals.part) visuals.part(part, shape);
    return part;
}

Animator& BuildHumanoidRig(GameObject& root, const HumanoidLook& look, std::unique_ptr<AnimatorController> controller,
                           const RigVisuals& visuals) {
    Scene& scene = root.scene();
    const float h = look.height, b = look.build;
    std::vector<GameObject*> bones;
    // A parent is found by its index among the bones made so far, so the skeleton must list
    // parents before children; a negative index means the root.
    for (const SkeletonBone& sb : HumanoidSkeleton()) {
        Transform& parent = sb.parent < 0 ? root.transform() : bones[static_cast<size_t>(sb.parent)]->transform();
        GameObject& bone = scene.CreateObject(sb.name, &parent);
        Vector3 rest = sb.rest * h;
        // With height 1.12 and build 1.3, a joint resting at x 0.1 ends at 0.1456, in step with
        // the wider trunk.
        if (IsLimbRoot(sb.human)) rest.x *= b;
        bone.transform().SetLocalPosition(rest);
        bones.push_back(&bone);
    }
    for (const BoneParts& bp : BodyParts(look)) {
        PartShape shape = bp.shape;
        // For that same body the chest's 0.38 by 0.3 by 0.22 becomes about 0.55 by 0.34 by 0.32. X
        // and Z grow alike, which keeps broad capsules round.
        const Vector3 scale = bp.broad ? Vector3{h * b, h, h * b} : Vector3{h};
        shape.size *= scale;
        shape.offset *= scale;
        // Indexing by the enum value needs the skeleton table to be in HumanBodyBones order.
        AddPart(*bones[static_cast<size_t>(bp.bone)], shape, visuals);
    }
    for (float side : {-1.0f, 1.0f}) {
        PartShape eye = EyeShape(side);
        eye.size *= h;
        eye.offset *= h;
        // The name is set after the hook has run, so the hook still sees an object called "Part".
        AddPart(*bones[static_cast<size_t>(B::Head)], eye, visuals).name = "Eye";
    }
    return root.AddComponent<Animator>(std::move(controller));
}

Animator& BuildCharacterRig(GameObject& root, const CharacterLook& look, const RigVisuals& visuals) {
    Animator& animator = BuildHumanoidRig(root, look.body, std::make_unique<HumanoidController>(), visuals);
    if (look.cape) AddCape(root, look, visuals);
    return animator;
}

Animator& BuildZombieRig(GameObject& root, const HumanoidLook& look, const RigVisuals& visuals) {
    return BuildHumanoidRig(root, look, std::make_unique<ZombieController>(), visuals);
}

}  // namespace content
