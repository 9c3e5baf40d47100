#pragma once
// The bone tree every character and zombie is built on: names, parents and rest offsets for a
// body of height 1 (about 1.75 units tall). The rig builder makes these objects; the humanoid
// controllers pose them by the same paths. Bones rest unrotated: a body stands facing +Z with
// arms hanging and legs straight, ankles kAnkleHeight above the ground under the root.
#include <span>
#include <string>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/Humanoid.h"
#include "platform/core/MathTypes.h"

namespace content {

struct SkeletonBone {
    const char* name;
    int parent;  // index into the skeleton, -1 for a child of the rig's root
    eng::Vector3 rest;
    eng::HumanBodyBones human;
};

inline constexpr float kAnkleHeight = 0.06f;

// In HumanBodyBones order, so bone i plays role i.
std::span<const SkeletonBone> HumanoidSkeleton();
// "Hips/Spine/Chest/..." for bone i, as Transform::Find takes it.
std::string HumanoidBonePath(int bone);
// The skeleton as a controller's bone list.
std::span<const eng::BoneSpec> HumanoidBoneSpecs();

}  // namespace content
