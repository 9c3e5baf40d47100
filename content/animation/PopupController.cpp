/*
 * Scales one bone along a fixed curve of the time since Reset, always from its rest scale so that
 * frames never compound.
 */
#include "content/animation/PopupController.h"

#include "platform/animation/AnimatorFrame.h"
#include "platform/core/Mathf.h"

namespace content {

using namespace eng;

std::span<const BoneSpec> PopupController::Bones() const {
    static const BoneSpec self[] = {{""}};
    return self;
}

void PopupController::Reset() {
    clock_ = 0.0f;
    entered_ = false;
}

float PopupController::ScaleAt(float t) {
    if (t <= kPeakTime) return kPeakScale * (t / kPeakTime);
    const float u = Clamp01((t - kPeakTime) / (kSettleTime - kPeakTime));
    // Eases out from the peak: at 0.225 s u is 0.5, the blend 0.75 and the scale 1.0625. Past
    // kSettleTime it stays at 1.
    return Lerp(kPeakScale, 1.0f, u * (2.0f - u));
}

void PopupController::Evaluate(AnimatorFrame& f) {
    if (!entered_) {
        entered_ = true;
        f.EnterState("Show");
    }
    clock_ += f.deltaTime();
    f.Pose(0).scale = f.Rest(0).scale * ScaleAt(clock_);
}

}  // namespace content
