/*
 * Plays a one-shot opening from a clock that only Reset rewinds. Evaluate poses doors and cap from
 * that clock relative to their rest pose, and once kOpenTime has passed the clamped progress holds
 * them open.
 */
#include "content/animation/PodController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/animation/AnimatorFrame.h"
#include "platform/core/Mathf.h"

namespace content {

using namespace eng;

// At least one door is made, and "Cap" goes in last so that its bone index equals doors_, which
// Evaluate relies on.
PodController::PodController(int doors) : doors_(std::max(doors, 1)) {
    for (int i = 0; i < doors_; ++i) bones_.push_back({"Door" + std::to_string(i)});
    bones_.push_back({"Cap"});
}

void PodController::Reset() {
    clock_ = 0.0f;
    entered_ = false;
}

float PodController::DoorAngle(float t) {
    // An ease-out with a small overshoot past the resting angle, settled by kOpenTime.
    const float u = Clamp01(t / kOpenTime);
    const float c = 1.70158f;
    const float v = u - 1.0f;
    // At u = 0 the terms cancel to 0 degrees and at u = 1 they leave 105; in between the angle
    // peaks near 115.5 at about u = 0.58.
    return kOpenDegrees * (1.0f + (c + 1.0f) * v * v * v + c * v * v);
}

void PodController::Evaluate(AnimatorFrame& f) {
    if (!entered_) {
        entered_ = true;
        f.EnterState("Open");
    }
    clock_ += f.deltaTime();
    const float angle = DoorAngle(clock_);
    for (int i = 0; i < doors_; ++i) f.Pose(i).rotation = f.Rest(i).rotation * AngleAxis(angle, kRight);
    const float u = Clamp01(clock_ / kOpenTime);
    BonePose& cap = f.Pose(doors_);
    // The lift peaks at 0.4 when u is two thirds, then sinks to 0.3 as the cap slides back 0.6.
    cap.position = f.Rest(doors_).position + Vector3{0.0f, 1.2f * u - 0.9f * u * u, -0.6f * u};
    cap.rotation = f.Rest(doors_).rotation * AngleAxis(-70.0f * u, kRight);
}

}  // namespace content
