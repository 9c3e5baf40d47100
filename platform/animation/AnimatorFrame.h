#pragma once
// What a controller sees while it poses one frame: the step, the parameters, the rest pose and
// the pose it writes, and the outlets for root motion, animation events and state entries.
// Made by the Animator for the length of one Evaluate call; never kept.
#include <cstdint>
#include <span>

#include "platform/animation/BonePose.h"

namespace eng {

class AnimatorFrame {
public:
    static constexpr int kMaxEvents = 8;

    AnimatorFrame(float deltaTime, std::span<const float> parameters, std::span<const BonePose> rest,
                  std::span<BonePose> pose, std::span<const uint8_t> bound)
        : deltaTime_(deltaTime), parameters_(parameters), rest_(rest), pose_(pose), bound_(bound) {}

    // Scaled seconds since the animator's last update (0 on a first update).
    float deltaTime() const { return deltaTime_; }

    // Parameter by its index in the controller's Parameters().
    float Float(int index) const { return parameters_[static_cast<size_t>(index)]; }
    bool Bool(int index) const { return parameters_[static_cast<size_t>(index)] != 0.0f; }

    // Bone by its index in the controller's Bones(). An unbound bone (missing from the object
    // tree) still has a slot, so controllers need not check; writing it has no effect.
    const BonePose& Rest(int bone) const { return rest_[static_cast<size_t>(bone)]; }
    BonePose& Pose(int bone) { return pose_[static_cast<size_t>(bone)]; }
    bool Bound(int bone) const { return bound_[static_cast<size_t>(bone)] != 0; }
    int boneCount() const { return static_cast<int>(pose_.size()); }

    // Root motion for this frame, in the animator object's own axes. Applied only when the
    // animator's applyRootMotion is on; dropped otherwise.
    void MoveRoot(Vector3 localDelta) { rootDelta_ += localDelta; }
    void TurnRoot(Quaternion localTurn) { rootTurn_ = rootTurn_ * localTurn; }

    // An animation event or a state entry this frame; the name must outlive the frame (a
    // literal). Beyond kMaxEvents per frame the extra ones are dropped.
    void Event(const char* name) { Push(events_, eventCount_, name); }
    void EnterState(const char* name) { Push(states_, stateCount_, name); }

    // Animator side.
    Vector3 rootDelta() const { return rootDelta_; }
    Quaternion rootTurn() const { return rootTurn_; }
    std::span<const char* const> events() const { return {events_, static_cast<size_t>(eventCount_)}; }
    std::span<const char* const> states() const { return {states_, static_cast<size_t>(stateCount_)}; }

private:
    static void Push(const char** list, int& count, const char* name) {
        if (count < kMaxEvents) list[count++] = name;
    }

    float deltaTime_;
    std::span<const float> parameters_;
    std::span<const BonePose> rest_;
    std::span<BonePose> pose_;
    std::span<const uint8_t> bound_;
    Vector3 rootDelta_{0.0f};
    Quaternion rootTurn_{1.0f, 0.0f, 0.0f, 0.0f};
    const char* events_[kMaxEvents] = {};
    const char* states_[kMaxEvents] = {};
    int eventCount_ = 0;
    int stateCount_ = 0;
};

}  // namespace eng
