/*
 * Binds a controller's bone and parameter lists to live transforms, then turns each Evaluate call
 * into transform writes, root motion and listener calls. Bones, rest pose, current pose and bound
 * flags are parallel arrays sized by Bind, so one index means the same bone in all of them. Bind
 * has to run before UpdateAnimation, which in turn comes before RunIK, because the IK solvers
 * start from the transforms as the pose left them.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cstring>

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/AnimatorFrame.h"
#include "platform/animation/TwoBoneIK.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Scene.h"

namespace eng {

namespace {

constexpr int kNoBone = -1;
// How far the head may turn from the animated pose toward a look-at target.
constexpr float kLookAtLimitDegrees = 80.0f;

struct LimbBones {
    HumanBodyBones upper, middle, end;
};
// A row is picked by the goal's integer value, so the rows must stay in the order of AvatarIKGoal.
constexpr LimbBones kLimbs[kAvatarIKGoalCount] = {
    {HumanBodyBones::LeftUpperArm, HumanBodyBones::LeftLowerArm, HumanBodyBones::LeftHand},
    {HumanBodyBones::RightUpperArm, HumanBodyBones::RightLowerArm, HumanBodyBones::RightHand},
    {HumanBodyBones::LeftUpperLeg, HumanBodyBones::LeftLowerLeg, HumanBodyBones::LeftFoot},
    {HumanBodyBones::RightUpperLeg, HumanBodyBones::RightLowerLeg, HumanBodyBones::RightFoot},
};

// -1 for a value outside the enum.
int GoalIndex(AvatarIKGoal g) {
    const int i = static_cast<int>(g);
    return i >= 0 && i < kAvatarIKGoalCount ? i : -1;
}

}  // namespace

// awake_ is still false here, so this loads the parameter defaults but binds no bones.
Animator::Animator(std::unique_ptr<AnimatorController> controller) { SetController(std::move(controller)); }

Animator::~Animator() = default;

void Animator::SetController(std::unique_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    parameters_.clear();
    if (controller_)
        for (const ParameterSpec& p : controller_->Parameters()) parameters_.push_back(p.defaultValue);
    bonesBound_ = false;
    // Must come before Bind. The array has no initialiser of its own, and roles left from the
    // previous controller would index into the wrong bone list.
    std::fill(std::begin(humanBone_), std::end(humanBone_), kNoBone);
    if (controller_) controller_->Reset();
    fresh_ = true;
    // On an awake object the rest pose is sampled now, so the new controller takes whatever pose
    // the bones are in at this moment as its rest.
    if (awake_) Bind();
}

// The index found in the controller's list also fits parameters_, because SetController fills that
// array in the same order.
int Animator::ParameterIndex(std::string_view name) const {
    if (!controller_) return -1;
    auto specs = controller_->Parameters();
    for (size_t i = 0; i < specs.size(); ++i)
        if (specs[i].name == name) return static_cast<int>(i);
    return -1;
}

void Animator::SetFloat(std::string_view name, float value) {
    int i = ParameterIndex(name);
    if (i >= 0) parameters_[static_cast<size_t>(i)] = value;
}
float Animator::GetFloat(std::string_view name) const {
    int i = ParameterIndex(name);
    return i >= 0 ? parameters_[static_cast<size_t>(i)] : 0.0f;
}
// Bools share the float array: true is stored as 1 and any non-zero value reads back as true, so
// GetFloat on a bool gives 1 or 0.
void Animator::SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
bool Animator::GetBool(std::string_view name) const { return GetFloat(name) != 0.0f; }

void Animator::Awake() {
    awake_ = true;
    Bind();
    if (AnimationSystem* system = scene().FindService<AnimationSystem>()) system->Add(*this);
}

// The system keeps plain pointers, so an animator that stayed listed would be called after its
// death.
void Animator::OnDestroy() {
    if (AnimationSystem* system = scene().FindService<AnimationSystem>()) system->Remove(*this);
}

void Animator::Bind() {
    // Binding twice would sample already animated bones as the rest pose, so only SetController
    // reopens this.
    if (!controller_ || bonesBound_) return;
    bonesBound_ = true;
    auto specs = controller_->Bones();
    const size_t n = specs.size();
    bones_.assign(n, Ref<Transform>{});
    bound_.assign(n, 0);
    rest_.assign(n, BonePose{});
    pose_.assign(n, BonePose{});
    for (size_t i = 0; i < n; ++i) {
        Transform* t = specs[i].path.empty() ? &transform() : transform().Find(specs[i].path);
        // A bone that isn't found keeps its slot, with a null reference, a bound flag of 0 and an
        // identity rest pose, so later indices don't shift.
        if (!t) continue;
        bones_[i] = Ref<Transform>{t};
        bound_[i] = 1;
        rest_[i] = BonePose{t->localPosition(), t->localRotation(), t->localScale()};
        // LastBone means no role and is also the array's size, so storing it would write past the
        // end. If two bones claim one role, the later one wins.
        if (specs[i].human != HumanBodyBones::LastBone) humanBone_[static_cast<int>(specs[i].human)] = static_cast<int>(i);
    }
}

void Animator::Rebind() {
    if (!controller_) return;
    // Does nothing once bound. On an object that hasn't woken yet it samples the rest pose here,
    // and Awake then keeps that one.
    Bind();
    for (size_t i = 0; i < parameters_.size(); ++i) parameters_[i] = controller_->Parameters()[i].defaultValue;
    pose_ = rest_;
    ApplyPose();
    controller_->Reset();
    fresh_ = true;
}

void Animator::ApplyPose() {
    for (size_t i = 0; i < bones_.size(); ++i) {
        Transform* t = bones_[i].Get();
        if (!t) continue;
        const BonePose& p = pose_[i];
        t->SetLocalPosition(p.position);
        t->SetLocalRotation(p.rotation);
        t->SetLocalScale(p.scale);
    }
}

void Animator::UpdateAnimation(float deltaTime, bool poseBones) {
    if (!controller_) return;
    // The first update runs with a zero step, so the entry state is shown at its start: a 0.03 s
    // frame right after a wake still passes 0.
    const float dt = fresh_ ? 0.0f : deltaTime;
    fresh_ = false;
    // A bone the controller doesn't write this frame falls back to rest instead of keeping last
    // frame's pose.
    std::copy(rest_.begin(), rest_.end(), pose_.begin());
    AnimatorFrame frame{dt, parameters_, rest_, pose_, bound_};
    controller_->Evaluate(frame);
    if (poseBones) ApplyPose();

    if (applyRootMotion) {
        Transform& self = transform();
        const Quaternion rot = self.rotation();
        // The move uses the rotation from before this frame's turn. With the object yawed 90
        // degrees about Y, a local step of (0, 0, 1) becomes (1, 0, 0) in the world. Normalising
        // keeps rounding errors from building up over many frames.
        self.SetPositionAndRotation(self.position() + rot * frame.rootDelta(), glm::normalize(rot * frame.rootTurn()));
    }
    // Listeners run after the pose and root motion are applied, state entries before events.
    for (const char* state : frame.states()) Notify(stateListeners_, state);
    for (const char* event : frame.events()) Notify(eventListeners_, event);
}

void Animator::Notify(const std::vector<Listener>& listeners, const char* name) {
    // Index loop: a listener may add listeners (they hear the next call, not this one).
    const size_t n = listeners.size();
    for (size_t i = 0; i < n; ++i) {
        const Listener& l = listeners[i];
        // Names are compared by content, not by pointer. An empty function is skipped, since
        // calling it would throw.
        if (l.name == name && l.owner && l.call) l.call();
    }
}

void Animator::AddEventListener(std::string name, Behaviour& owner, std::function<void()> call) {
    eventListeners_.push_back({std::move(name), Ref<Behaviour>{owner}, std::move(call)});
}

void Animator::AddStateEnterListener(std::string state, Behaviour& owner, std::function<void()> call) {
    stateListeners_.push_back({std::move(state), Ref<Behaviour>{owner}, std::move(call)});
}

Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
    int b = static_cast<int>(bone);
    if (b < 0 || b >= static_cast<int>(HumanBodyBones::LastBone)) return nullptr;
    int i = humanBone_[b];
    return i == kNoBone ? nullptr : bones_[static_cast<size_t>(i)].Get();
}

void Animator::SetIKPosition(AvatarIKGoal goal, Vector3 position) {
    if (int i = GoalIndex(goal); i >= 0) goals_[i].position = position;
}
void Animator::SetIKRotation(AvatarIKGoal goal, Quaternion rotation) {
    // Normalised because the goal is later an end point of a Slerp, which expects unit
    // quaternions.
    if (int i = GoalIndex(goal); i >= 0) goals_[i].rotation = glm::normalize(rotation);
}
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
    if (int i = GoalIndex(goal); i >= 0) goals_[i].positionWeight = Clamp01(weight);
}
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
    if (int i = GoalIndex(goal); i >= 0) goals_[i].rotationWeight = Clamp01(weight);
}
void Animator::SetLookAtPosition(Vector3 position) { lookAtPosition_ = position; }
void Animator::SetLookAtWeight(float weight) { lookAtWeight_ = Clamp01(weight); }

void Animator::RunIK() {
    if (!controller_ || !controller_->ikPass()) return;
    for (Goal& g : goals_) g = Goal{};
    // The look-at position is left as it was; with zero weight it isn't used.
    lookAtWeight_ = 0.0f;

    // Index loop: OnAnimatorIK may add components to this object.
    const auto& components = gameObject().components();
    const size_t n = components.size();
    for (size_t i = 0; i < n; ++i) {
        auto* b = dynamic_cast<Behaviour*>(components[i].get());
        if (b && (b->callbacks() & kCallAnimatorIK) && b->isActiveAndEnabled() && b->started()) b->OnAnimatorIK(0);
    }

    // Solving waits until every behaviour has had its call, so when two set the same goal the
    // later component wins.
    if (lookAtWeight_ > 0.0f)
        if (Transform* head = GetBoneTransform(HumanBodyBones::Head))
            SolveLookAt(*head, kForward, lookAtPosition_, lookAtWeight_, kLookAtLimitDegrees);
    for (int g = 0; g < kAvatarIKGoalCount; ++g) SolveLimb(static_cast<AvatarIKGoal>(g));
}

void Animator::SolveLimb(AvatarIKGoal goal) {
    const int index = GoalIndex(goal);
    // Needs a goal inside the enum, as -1 would index before the array; RunIK's loop passes only
    // valid ones.
    const Goal& g = goals_[index];
    if (g.positionWeight <= 0.0f && g.rotationWeight <= 0.0f) return;
    const LimbBones& limb = kLimbs[index];
    Transform* upper = GetBoneTransform(limb.upper);
    Transform* middle = GetBoneTransform(limb.middle);
    Transform* end = GetBoneTransform(limb.end);
    if (!upper || !middle || !end) return;
    // Knees bend forward, elbows backward, in the body's own frame.
    const bool leg = goal == AvatarIKGoal::LeftFoot || goal == AvatarIKGoal::RightFoot;
    const Vector3 pole = transform().rotation() * (leg ? kForward : -kForward);
    SolveTwoBoneIK(*upper, *middle, *end, g.position, g.positionWeight, pole);
    // Comes after the limb solve, because turning the upper and middle bones carries the end bone
    // along. The blend starts from that carried rotation: weight 0.5 stops halfway to the goal, 1
    // reaches it.
    if (g.rotationWeight > 0.0f) end->SetRotation(Slerp(end->rotation(), g.rotation, g.rotationWeight));
}

}  // namespace eng
