#pragma once
// Names of the bones a humanoid rig exposes and of the limbs inverse kinematics can steer.
namespace eng {

enum class HumanBodyBones : int {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
    // Not a bone: the count, and the mark of a bone that has no humanoid role.
    LastBone,
};

enum class AvatarIKGoal : int { LeftHand, RightHand, LeftFoot, RightFoot };
inline constexpr int kAvatarIKGoalCount = 4;

}  // namespace eng
