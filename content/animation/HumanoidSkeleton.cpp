/*
 * Keeps one bone table and derives from it what the rig side and the controllers need.
 * HumanoidSkeleton hands out a view of the table itself, HumanoidBonePath turns an index into a
 * path by climbing the parent links, and HumanoidBoneSpecs pairs each path with the row's human
 * role. A bone's index means the same in all three, so moving a row also means renumbering the
 * parents that point at it.
 */
#include "content/animation/HumanoidSkeleton.h"

#include <vector>

namespace content {

using eng::HumanBodyBones;

namespace {

// Legs: 0.42 + 0.42 from hip joint (0.9) to ankle (0.06).
constexpr SkeletonBone kBones[] = {
    {"Hips", -1, {0.0f, 0.95f, 0.0f}, HumanBodyBones::Hips},
    {"Spine", 0, {0.0f, 0.1f, 0.0f}, HumanBodyBones::Spine},
    {"Chest", 1, {0.0f, 0.2f, 0.0f}, HumanBodyBones::Chest},
    {"Neck", 2, {0.0f, 0.27f, 0.0f}, HumanBodyBones::Neck},
    {"Head", 3, {0.0f, 0.08f, 0.0f}, HumanBodyBones::Head},
    {"LeftUpperArm", 2, {-0.21f, 0.24f, 0.0f}, HumanBodyBones::LeftUpperArm},
    {"LeftLowerArm", 5, {0.0f, -0.27f, 0.0f}, HumanBodyBones::LeftLowerArm},
    {"LeftHand", 6, {0.0f, -0.25f, 0.0f}, HumanBodyBones::LeftHand},
    {"RightUpperArm", 2, {0.21f, 0.24f, 0.0f}, HumanBodyBones::RightUpperArm},
    {"RightLowerArm", 8, {0.0f, -0.27f, 0.0f}, HumanBodyBones::RightLowerArm},
    {"RightHand", 9, {0.0f, -0.25f, 0.0f}, HumanBodyBones::RightHand},
    {"LeftUpperLeg", 0, {-0.1f, -0.05f, 0.0f}, HumanBodyBones::LeftUpperLeg},
    {"LeftLowerLeg", 11, {0.0f, -0.42f, 0.0f}, HumanBodyBones::LeftLowerLeg},
    {"LeftFoot", 12, {0.0f, -0.42f, 0.0f}, HumanBodyBones::LeftFoot},
    {"RightUpperLeg", 0, {0.1f, -0.05f, 0.0f}, HumanBodyBones::RightUpperLeg},
    {"RightLowerLeg", 14, {0.0f, -0.42f, 0.0f}, HumanBodyBones::RightLowerLeg},
    {"RightFoot", 15, {0.0f, -0.42f, 0.0f}, HumanBodyBones::RightFoot},
};
// This catches a missing or extra row, not two rows swapped; their order must be kept in step with
// the enum by hand.
static_assert(std::size(kBones) == static_cast<size_t>(HumanBodyBones::LastBone));

}  // namespace

std::span<const SkeletonBone> HumanoidSkeleton() { return kBones; }

std::string HumanoidBonePath(int bone) {
    std::string path = kBones[bone].name;
    // Climbs to the root, putting each ancestor in front: bone 3 grows from "Neck" to "Chest/Neck"
    // and ends as "Hips/Spine/Chest/Neck". The index is not range checked.
    for (int p = kBones[bone].parent; p >= 0; p = kBones[p].parent) path = std::string(kBones[p].name) + "/" + path;
    return path;
}

std::span<const eng::BoneSpec> HumanoidBoneSpecs() {
    // Built on the first call and kept for the life of the program, so the returned span stays
    // valid.
    static const std::vector<eng::BoneSpec> specs = [] {
        std::vector<eng::BoneSpec> v;
        for (int i = 0; i < static_cast<int>(std::size(kBones)); ++i) v.push_back({HumanoidBonePath(i), kBones[i].human});
        return v;
    }();
    return specs;
}

}  // namespace content
