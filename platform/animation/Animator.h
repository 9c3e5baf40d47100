#pragma once
// Plays an AnimatorController on the object it sits on and the bones below it.
//
// Every frame, after the timed routines and the navigation agents and before LateUpdate, the
// scene's AnimationSystem updates each active, enabled Animator: the controller poses the bones
// from the parameters and the scaled step; root motion moves this object when applyRootMotion
// is on; animation events and state entries reach their listeners. Then, if the controller asks for it, the IK pass: the
// goals are cleared, OnAnimatorIK(0) runs on the started, active and enabled behaviours of
// this object that override it, and the hand and foot goals and the head look-at are solved
// on top of the pose.
//
// The bones are found by path when the object first wakes; their pose at that moment is the
// rest pose, which every frame starts from. Without InstallAnimation the animator never updates.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/BonePose.h"
#include "platform/animation/Humanoid.h"
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Transform.h"

namespace eng {

class Animator final : public Behaviour {
public:
    explicit Animator(std::unique_ptr<AnimatorController> controller = nullptr);
    ~Animator() override;

    // Replaces the controller; parameters take its defaults. Bones bind again on the next wake
    // or Rebind (at once if the object is awake).
    void SetController(std::unique_ptr<AnimatorController> controller);
    AnimatorController* controller() const { return controller_.get(); }

    // When on, the controller's root motion moves and turns this object; when off it is dropped.
    bool applyRootMotion = false;
    // Nothing but looks hangs on the bones (no collider, no gun): in a run nobody watches the
    // pose is worked out (root motion, events) but not written to them.
    bool bonesOnlyShow = false;

    // Parameters by name. An unknown name is ignored on write and reads as 0 / false.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    // Back to the initial state: bones to the rest pose, parameters to their defaults, the
    // controller to its entry state (which is entered again on the next update).
    void Rebind();

    // Inverse-kinematics goals, world space. Meant for OnAnimatorIK: everything is cleared
    // to weight 0 before each IK pass, so a goal holds for the pass it was set in only.
    // Weights are held to 0..1; a goal outside the enum is ignored. A limb whose bones the
    // controller lacks is left alone; the head turns at most 80 degrees from its pose.
    void SetIKPosition(AvatarIKGoal goal, Vector3 position);
    void SetIKRotation(AvatarIKGoal goal, Quaternion rotation);
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    void SetLookAtPosition(Vector3 position);
    void SetLookAtWeight(float weight);

    // The transform playing a humanoid role, or null when the controller has no such bone or
    // it was not found. Valid for the current call only.
    Transform* GetBoneTransform(HumanBodyBones bone) const;

    // Calls `call` for every animation event / state entry with this name while `owner` lives
    // (a destroyed owner is skipped). Register while building or waking, not every frame.
    void AddEventListener(std::string name, Behaviour& owner, std::function<void()> call);
    void AddStateEnterListener(std::string state, Behaviour& owner, std::function<void()> call);

    void Awake() override;
    void OnDestroy() override;

    // AnimationSystem side: pose, root motion, events and state hooks; then the IK pass.
    // With `poseBones` off the bones keep their last pose.
    void UpdateAnimation(float deltaTime, bool poseBones = true);
    void RunIK();

private:
    struct Goal {
        Vector3 position{0.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
    };
    struct Listener {
        std::string name;
        Ref<Behaviour> owner;
        std::function<void()> call;
    };

    int ParameterIndex(std::string_view name) const;
    void Bind();
    void ApplyPose();
    void Notify(const std::vector<Listener>& listeners, const char* name);
    void SolveLimb(AvatarIKGoal goal);

    std::unique_ptr<AnimatorController> controller_;
    std::vector<float> parameters_;
    std::vector<Ref<Transform>> bones_;
    std::vector<uint8_t> bound_;
    std::vector<BonePose> rest_;
    std::vector<BonePose> pose_;
    int humanBone_[static_cast<int>(HumanBodyBones::LastBone)];
    bool bonesBound_ = false;
    bool awake_ = false;
    bool fresh_ = true;  // the next update is the first since a wake or Rebind

    Goal goals_[kAvatarIKGoalCount];
    Vector3 lookAtPosition_{0.0f};
    float lookAtWeight_ = 0.0f;

    std::vector<Listener> eventListeners_;
    std::vector<Listener> stateListeners_;
};

}  // namespace eng
