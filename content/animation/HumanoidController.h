#pragma once
// The character controller: idle, walk and run blended from the local motion "X" (sideways)
// and "V" (forward) in any direction; a fall-over death on "IsDead"; a launch death on
// "FlyDeath" whose root motion hurls the body up and away in an arc and lands it.
//
// Feet are placed, not swung: each foot is planted on the ground for half a gait cycle and
// carried through the air for the other half, and the legs are solved to reach those points,
// so a planted foot stays put and a step lands exactly when a swing ends. Each landing of a
// foot that left the ground is one "FootStep" event; a dead body reaching the ground is one
// "Thud". States entered: "Locomotion", "Die", "FlyDeath". Clearing both death flags brings
// the body back to its feet (a pooled body reused).
//
// The launch carries the root along its own +Z: the blow turns the body to the shot's own
// heading, so it faces away from the shooter and is thrown the way it faces, tipping forward
// with its arms flung ahead and its legs trailing, and comes to rest face down.
//
// Poses the bones of HumanoidSkeleton(), which rest unrotated; runs the IK pass.
#include "content/animation/GaitStyle.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/MathTypes.h"

namespace content {

class HumanoidController : public eng::AnimatorController {
public:
    enum Parameter { kX, kV, kIsDead, kFlyDeath };

    // The launch: speeds at take-off (units per second, ahead and up), the fall's gravity, and
    // the slide after touching down.
    static constexpr float kLaunchAhead = 6.0f;
    static constexpr float kLaunchUp = 5.0f;
    static constexpr float kLaunchGravity = 14.0f;
    static constexpr float kSlideDistance = 0.4f;
    static constexpr float kSlideTime = 0.35f;
    // Seconds the fall-over takes to reach the ground.
    static constexpr float kFallTime = 0.7f;
    // A foot must rise this far above the ground for its landing to count as a step.
    static constexpr float kStepLift = 0.02f;

    explicit HumanoidController(GaitStyle style = HumanGait()) : style_(style) {}

    std::span<const eng::BoneSpec> Bones() const override;
    std::span<const eng::ParameterSpec> Parameters() const override;
    void Reset() override;
    void Evaluate(eng::AnimatorFrame& frame) override;
    bool ikPass() const override { return true; }

    // Where the launch death has carried the root after `t` seconds, in the root's own axes.
    static eng::Vector3 LaunchOffset(float t);
    static float LaunchFlightTime() { return 2.0f * kLaunchUp / kLaunchGravity; }

private:
    enum class State { Locomotion, Die, FlyDeath };
    struct Foot {
        bool swinging = false;
        float highest = 0.0f;  // highest lift of the current swing
    };

    void Enter(eng::AnimatorFrame& f, State s);
    void Locomote(eng::AnimatorFrame& f, float dt);
    void LieDown(eng::AnimatorFrame& f, float progress, bool flailing);
    void PlaceLeg(eng::AnimatorFrame& f, int upper, eng::Vector3 ankleTarget);

    GaitStyle style_;
    State state_ = State::Locomotion;
    bool entered_ = false;
    float clock_ = 0.0f;       // seconds in the current state
    float idleClock_ = 0.0f;   // breathing, never reset by a step
    float phase_ = 0.0f;       // gait cycle, 0..1; the left foot lands at 0, the right at 0.5
    eng::Vector2 blend_{0.0f}; // smoothed (X, V)
    eng::Vector2 heading_{0.0f, 1.0f};
    Foot feet_[2];
    bool thudDone_ = false;
};

}  // namespace content
