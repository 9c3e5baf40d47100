#pragma once
// The behaviour of one animated thing: which bones it poses, which parameters it reads, and how
// it turns time and parameters into a pose. Concrete controllers are authored content; the
// Animator owns one instance per animated object, so a controller may keep its own state
// (current state, clocks, blend weights) in plain members.
#include <span>
#include <string>

#include "platform/animation/Humanoid.h"

namespace eng {

class AnimatorFrame;

// A bone the controller poses: a path of child names from the animator's object ("" is the
// object itself), and the humanoid role it plays, if any.
struct BoneSpec {
    std::string path;
    HumanBodyBones human = HumanBodyBones::LastBone;
};

enum class ParameterType { Float, Bool };

struct ParameterSpec {
    std::string name;
    ParameterType type = ParameterType::Float;
    float defaultValue = 0.0f;
};

class AnimatorController {
public:
    virtual ~AnimatorController() = default;

    // Both lists are fixed for the controller's life; a pose's bone i is Bones()[i] and a
    // parameter index i is Parameters()[i].
    virtual std::span<const BoneSpec> Bones() const = 0;
    virtual std::span<const ParameterSpec> Parameters() const = 0;
    // Back to the entry state at time 0, as if the controller had just been made.
    virtual void Reset() = 0;
    // Poses one frame. The frame's bones start at the rest pose; write only what moves.
    virtual void Evaluate(AnimatorFrame& frame) = 0;
    // True when the animator should run its inverse-kinematics pass (OnAnimatorIK and goals).
    virtual bool ikPass() const { return false; }
};

}  // namespace eng
