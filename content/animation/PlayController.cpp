/*
 * Turns one bool into a hop and a spin of a single bone. Evaluate advances the clock, fade weight
 * and spin angle held between frames, then writes the pose afresh as an offset from rest, so no
 * error builds up in the bone itself.
 */
#include "content/animation/PlayController.h"

#include <cmath>

#include "platform/animation/AnimatorFrame.h"
#include "platform/core/Mathf.h"

namespace content {

using namespace eng;

std::span<const BoneSpec> PlayController::Bones() const {
    static const BoneSpec bones[] = {{"Body"}};
    return bones;
}

std::span<const ParameterSpec> PlayController::Parameters() const {
    static const ParameterSpec params[] = {{"Play", ParameterType::Bool, 0.0f}};
    return params;
}

void PlayController::Reset() {
    clock_ = weight_ = spin_ = 0.0f;
    // Matches neither 0 nor 1, so the first Evaluate after a reset enters a state even with "Play"
    // off.
    state_ = -1;
}

void PlayController::Evaluate(AnimatorFrame& f) {
    const float dt = f.deltaTime();
    const int wanted = f.Bool(0) ? 1 : 0;
    if (wanted != state_) {
        state_ = wanted;
        f.EnterState(wanted ? "Play" : "Rest");
    }
    weight_ = MoveTowards(weight_, static_cast<float>(wanted), kFadeRate * dt);
    if (wanted) {
        clock_ += dt;
        spin_ = Repeat(spin_ + kSpinDegreesPerSecond * dt, 360.0f);
    } else {
        // Finish the turn the short way round, and let the hop die down.
        spin_ = MoveTowards(spin_, spin_ > 180.0f ? 360.0f : 0.0f, kSpinDegreesPerSecond * dt);
        // The clock stands still during the fade, so the hop sinks smoothly from its current
        // height; it restarts only once the weight is zero and the jump cannot be seen.
        if (weight_ <= 0.0f) clock_ = 0.0f;
    }
    // The absolute sine gives one hop per half wave: at 2 hops per second the body peaks at 0.25 s
    // and lands at 0.5 s.
    const float hop = std::fabs(std::sin(3.14159265f * kHopsPerSecond * clock_)) * kHopHeight;
    BonePose& body = f.Pose(0);
    body.position = f.Rest(0).position + Vector3{0.0f, hop * weight_, 0.0f};
    body.rotation = f.Rest(0).rotation * AngleAxis(spin_, kUp);
}

}  // namespace content
