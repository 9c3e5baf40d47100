#include "content/animation/HumanoidController.h"

#include <algorithm>
#include <cmath>

#include "content/animation/HumanoidSkeleton.h"
#include "platform/core/VectorMath.h"
#include "platform/animation/AnimatorFrame.h"
#include "platform/animation/TwoBoneIK.h"
#include "platform/core/Mathf.h"

namespace content {

using namespace eng;

namespace {

constexpr float kTau = 6.28318530717959f;
constexpr int kHips = static_cast<int>(HumanBodyBones::Hips);
constexpr int kSpine = static_cast<int>(HumanBodyBones::Spine);
constexpr int kChest = static_cast<int>(HumanBodyBones::Chest);
constexpr int kHead = static_cast<int>(HumanBodyBones::Head);
// Index 0 is the left side and 1 the right, here and in the loops over sides.
constexpr int kUpperArm[2] = {static_cast<int>(HumanBodyBones::LeftUpperArm),
                              static_cast<int>(HumanBodyBones::RightUpperArm)};
constexpr int kUpperLeg[2] = {static_cast<int>(HumanBodyBones::LeftUpperLeg),
                              static_cast<int>(HumanBodyBones::RightUpperLeg)};
// The bones below an upper limb follow it in the skeleton.
constexpr int kLower = 1;
constexpr int kEnd = 2;
// How fast the blend follows the parameters (per second): smooths a twitchy stick.
constexpr float kBlendRate = 10.0f;
// How far forward a sideways step swings around the planted foot.
constexpr float kCrossStep = 0.14f;
// How far a lying body's back is above the ground.
constexpr float kLyingLift = 0.12f;

// Eases in and out, flat at both ends: 0.25 gives about 0.16, and 0.5 gives 0.5. Input outside 0
// to 1 is clamped.
float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3.0f - 2.0f * t);
}

Quaternion Turn(float degrees, Vector3 axis) { return AngleAxis(degrees, axis); }

}  // namespace

std::span<const BoneSpec> HumanoidController::Bones() const { return HumanoidBoneSpecs(); }

std::span<const ParameterSpec> HumanoidController::Parameters() const {
    // Static, because the returned span refers to this array after the call.
    static const ParameterSpec specs[] = {
        {"X", ParameterType::Float, 0.0f},
        {"V", ParameterType::Float, 0.0f},
        {"IsDead", ParameterType::Bool, 0.0f},
        {"FlyDeath", ParameterType::Bool, 0.0f},
    };
    return specs;
}

void HumanoidController::Reset() {
    state_ = State::Locomotion;
    // Makes the next Evaluate announce the locomotion state again.
    entered_ = false;
    clock_ = idleClock_ = phase_ = 0.0f;
    blend_ = Vector2{0.0f};
    heading_ = Vector2{0.0f, 1.0f};
    feet_[0] = feet_[1] = Foot{};
    thudDone_ = false;
}

// Gives the total displacement since launch, not a step. After the flight the slide carries on
// from the forward distance reached and slows to a stop: half the slide time covers 75% of the
// slide. Later times return the same end point.
Vector3 HumanoidController::LaunchOffset(float t) {
    const float flight = LaunchFlightTime();
    if (t <= flight) return {0.0f, kLaunchUp * t - 0.5f * kLaunchGravity * t * t, kLaunchAhead * t};
    const float u = Clamp01((t - flight) / kSlideTime);
    return {0.0f, 0.0f, kLaunchAhead * flight + kSlideDistance * (1.0f - (1.0f - u) * (1.0f - u))};
}

void HumanoidController::Enter(AnimatorFrame& f, State s) {
    // Indexed by the state's number, so the order must follow the enum.
    static constexpr const char* kNames[] = {"Locomotion", "Die", "FlyDeath"};
    state_ = s;
    clock_ = 0.0f;
    thudDone_ = false;
    // Forgets any swing in progress, so that it cannot end as a footstep after the change of
    // state.
    feet_[0] = feet_[1] = Foot{};
    f.EnterState(kNames[static_cast<int>(s)]);
}

void HumanoidController::Evaluate(AnimatorFrame& f) {
    const float dt = f.deltaTime();
    if (!entered_) {
        entered_ = true;
        Enter(f, State::Locomotion);
    }
    const bool dead = f.Bool(kIsDead), launched = f.Bool(kFlyDeath);
    // A launch wins when both flags are set. Once a death has begun, the other flag does not
    // change it; the body gets up only when both are clear.
    if (state_ == State::Locomotion) {
        if (launched) Enter(f, State::FlyDeath);
        else if (dead) Enter(f, State::Die);
    } else if (!dead && !launched) {
        Enter(f, State::Locomotion);
    }

    idleClock_ += dt;
    switch (state_) {
        case State::Locomotion:
            Locomote(f, dt);
            break;
        case State::Die: {
            clock_ += dt;
            const float k = Clamp01(clock_ / kFallTime);
            // Squared so that the fall gathers speed: at half the fall time the body has tipped a
            // quarter of the way, 22.5 degrees.
            LieDown(f, k * k, false);
            break;
        }
        case State::FlyDeath: {
            const float before = clock_;
            clock_ += dt;
            // Moves by the difference between two points on the curve, so the steps add up to the
            // same path at any frame rate.
            f.MoveRoot(LaunchOffset(clock_) - LaunchOffset(before));
            LieDown(f, SmoothStep(clock_ / LaunchFlightTime()), true);
            break;
        }
    }
    const float landing = state_ == State::Die ? kFallTime : LaunchFlightTime();
    // Compares with >= and a flag, so a long frame cannot miss the landing and later frames do not
    // repeat it.
    if (state_ != State::Locomotion && !thudDone_ && clock_ >= landing) {
        thudDone_ = true;
        f.Event("Thud");
    }
}

void HumanoidController::Locomote(AnimatorFrame& f, float dt) {
    const GaitStyle& g = style_;
    const Vector2 target{f.Float(kX), f.Float(kV)};
    blend_ += (target - blend_) * (1.0f - std::exp(-kBlendRate * dt));
    const float s = Length(blend_);
    if (s > 0.05f) heading_ = blend_ / s;
    const float walk = Clamp01(s / g.walkAt);
    const float run = Clamp01((s - g.walkAt) / std::max(g.runAt - g.walkAt, 1e-3f));
    const float cadence = Lerp(g.cadenceWalk, g.cadenceRun, run);
    const float stride = std::min(g.maxStride, s * g.speedPerUnit * 0.5f / cadence);
    const float lift = Lerp(g.liftWalk, g.liftRun, run) * walk;
    phase_ = Repeat(phase_ + std::min(0.45f, cadence * dt), 1.0f);
    const Vector3 heading{heading_.x, 0.0f, heading_.y};

    // Hips: twisting and swaying with the steps, bobbing at each landing.
    const BonePose& hipsRest = f.Rest(kHips);
    const float legReach = Length(f.Rest(kUpperLeg[0] + kLower).position) +
                           Length(f.Rest(kUpperLeg[0] + kEnd).position);
    const float hipToAnkle = -(f.Rest(kUpperLeg[0]).position.y + f.Rest(kUpperLeg[0] + kLower).position.y +
                               f.Rest(kUpperLeg[0] + kEnd).position.y);
    const float reachable = std::sqrt(std::max(0.0f, 0.97f * 0.97f * legReach * legReach - 0.25f * stride * stride));
    const float swing = std::sin(kTau * phase_);
    BonePose& hips = f.Pose(kHips);
    hips.rotation = Turn(swing * g.hipTwist * walk, kUp) * Turn(swing * g.lurch * walk, kForward) * hipsRest.rotation;
    // Low enough that both legs, turned with the hips, reach both ends of the stride.
    float drop = 0.0f;
    for (int side = 0; side < 2; ++side) {
        const float hipAboveRest = (hips.rotation * f.Rest(kUpperLeg[side]).position).y - f.Rest(kUpperLeg[side]).position.y;
        drop = std::max(drop, hipToAnkle + hipAboveRest - reachable);
    }
    drop += walk * 0.02f * (0.5f + 0.5f * std::cos(2.0f * kTau * phase_));
    hips.position = hipsRest.position - Vector3{0.0f, drop, 0.0f};

    // Upper body: lean into the motion, turn against the hips, breathe when standing.
    const float lean = Lerp(g.leanWalk, g.leanRun, run) * walk;
    f.Pose(kSpine).rotation = Turn(lean, Cross(kUp, heading)) * Turn(-0.7f * swing * g.hipTwist * walk, kUp);
    f.Pose(kChest).rotation = Turn(1.2f * std::sin(kTau * 0.3f * idleClock_) * (1.0f - walk), kRight);
    f.Pose(kHead).rotation = Turn(g.headTilt, kForward) * Turn(-0.5f * lean, Cross(kUp, heading));

    // Arms swing against the legs.
    const float armSwing = Lerp(g.armSwingWalk, g.armSwingRun, run) * walk;
    const float elbow = 8.0f + Lerp(g.elbowWalk, g.elbowRun, run) * walk;
    for (int side = 0; side < 2; ++side) {
        const float sign = side == 0 ? -1.0f : 1.0f;
        const float forward = g.armRaise + armSwing * std::sin(kTau * (phase_ + sign * 0.25f));
        f.Pose(kUpperArm[side]).rotation = Turn(-forward, kRight) * Turn(sign * 6.0f, kForward);
        f.Pose(kUpperArm[side] + kLower).rotation = Turn(-elbow, kRight);
    }

    // Feet: the left lands at phase 0, the right at 0.5; each stands for half a cycle.
    const float ankleY = hipsRest.position.y - hipToAnkle;
    for (int side = 0; side < 2; ++side) {
        const float phi = Repeat(phase_ + (side == 0 ? 0.0f : 0.5f), 1.0f);
        const bool swinging = phi >= 0.5f;
        float along, up = 0.0f, around = 0.0f;
        if (!swinging) {
            along = stride * (0.5f - phi * 2.0f);
        } else {
            const float u = (phi - 0.5f) * 2.0f;
            along = stride * (SmoothStep(u) - 0.5f);
            up = lift * std::sin(3.14159265f * u) * (side == 1 ? 1.0f - g.limp : 1.0f);
            // Stepping sideways the swinging foot passes in front of the planted one.
            around = kCrossStep * std::fabs(heading.x) * std::sin(3.14159265f * u) * walk;
        }
        Foot& foot = feet_[side];
        if (swinging && !foot.swinging) foot.highest = 0.0f;
        if (!swinging && foot.swinging && foot.highest >= kStepLift) f.Event("FootStep");
        foot.swinging = swinging;
        foot.highest = std::max(foot.highest, up);
        const float hipX = hipsRest.position.x + f.Rest(kUpperLeg[side]).position.x;
        PlaceLeg(f, kUpperLeg[side], Vector3{hipX, ankleY + up, around} + heading * along);
    }
}

void HumanoidController::PlaceLeg(AnimatorFrame& f, int upper, Vector3 ankle) {
    // Solved in the root's space from the hips' pose this frame; knees bend toward +Z.
    const BonePose& hips = f.Pose(kHips);
    const Vector3 hip = hips.position + hips.rotation * f.Rest(upper).position;
    const float l1 = Length(f.Rest(upper + kLower).position);
    const float l2 = Length(f.Rest(upper + kEnd).position);
    const Vector3 toAnkle = ankle - hip;
    const float reach = Length(toAnkle);
    if (reach < 1e-5f) return;
    const Vector3 line = toAnkle / reach;
    Vector3 pole = kForward - line * Dot(kForward, line);
    if (Dot(pole, pole) < 1e-8f) pole = kUp;
    pole = Normalize(pole);
    const LimbAngles a = SolveLimbAngles(l1, l2, reach);
    const Vector3 thigh = line * std::cos(a.upper) + pole * std::sin(a.upper);
    // The thigh's own axes: -Y along the bone, Z toward the knee's side, X the knee's hinge.
    const Vector3 y = -thigh;
    Vector3 z = pole - y * Dot(pole, y);
    z = Normalize(z);
    const Vector3 x = Cross(y, z);
    const Quaternion thighRot = Normalize(RotationFromAxes(x, y, z));
    const Quaternion shinLocal = TurnRadians(a.bend, kRight);
    f.Pose(upper).rotation = Inverse(hips.rotation) * thighRot;
    f.Pose(upper + kLower).rotation = shinLocal;
    // Soles flat on the ground.
    f.Pose(upper + kEnd).rotation = Inverse(thighRot * shinLocal);
}

// k runs from 0, upright, to 1, lying flat.
void HumanoidController::LieDown(AnimatorFrame& f, float k, bool flailing) {
    // A body that falls over tips backward about its feet and rests on its back; a hurled one
    // tips forward, the way it flies, and lands face down.
    const float way = flailing ? 1.0f : -1.0f;
    const Quaternion tip = Turn(way * 90.0f * k, kRight);
    const BonePose& hipsRest = f.Rest(kHips);
    BonePose& hips = f.Pose(kHips);
    // Turning the rest position as well as the rotation swings the body about the root at its
    // feet, not about its hips. The lift grows with k so that the body does not sink into the
    // ground.
    hips.position = tip * hipsRest.position + kUp * (kLyingLift * k);
    hips.rotation = tip * hipsRest.rotation;
    f.Pose(kHead).rotation = Turn(-15.0f * k, kRight);  // chin up, on the back or face down
    // Two waves a second, dying away as the body nears the ground.
    const float wave = flailing ? std::sin(kTau * 2.0f * clock_) * (1.0f - k) : 0.0f;
    for (int side = 0; side < 2; ++side) {
        const float sign = side == 0 ? -1.0f : 1.0f;
        // Hurled arms start at 150 degrees and settle to 40 on landing, passing 95 halfway; in a
        // plain fall they rise from 0 to 20.
        const float raise = flailing ? 150.0f * (1.0f - k) + 40.0f * k : 20.0f * k;
        f.Pose(kUpperArm[side]).rotation = Turn(-raise + 20.0f * wave * sign, kRight) * Turn(sign * (15.0f + 55.0f * k), kForward);
        f.Pose(kUpperArm[side] + kLower).rotation = Turn(-20.0f * k, kRight);
        f.Pose(kUpperLeg[side]).rotation = Turn(sign * 8.0f * k + (flailing ? 25.0f * wave : 0.0f), kForward) *
                                           Turn(flailing ? 30.0f * (1.0f - k) : 0.0f, kRight);  // trailing
        f.Pose(kUpperLeg[side] + kLower).rotation = Turn(flailing ? 40.0f * (1.0f - k) : 5.0f * k, kRight);
    }
}

}  // namespace content
