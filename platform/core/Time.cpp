#include "platform/core/Time.h"

#include <algorithm>

namespace eng {

void Time::BeginFrame(double realDelta) {
    realDelta = std::max(realDelta, 0.0);
    double step = std::min(realDelta, kMaximumDeltaTime);
    double scale = std::max(static_cast<double>(timeScale), 0.0);
    ++frameCount_;
    realtime_ += realDelta;
    unscaledTime_ += step;
    unscaledDeltaTime_ = static_cast<float>(step);
    deltaTime_ = static_cast<float>(step * scale);
    time_ += step * scale;
    fixedAccumulator_ += step * scale;
}

int Time::TakeFixedSteps() {
    // A little slack so that a 1/50 s frame reliably runs exactly one step.
    constexpr double kSlack = 1e-9;
    int n = static_cast<int>((fixedAccumulator_ + kSlack) / kFixedDeltaTime);
    if (n > kMaxFixedStepsPerFrame) {
        // Too far behind: drop the backlog rather than spiral.
        n = kMaxFixedStepsPerFrame;
        fixedAccumulator_ = 0.0;
    } else {
        fixedAccumulator_ = std::max(0.0, fixedAccumulator_ - n * kFixedDeltaTime);
    }
    return n;
}

void Time::Restart() {
    time_ = unscaledTime_ = levelLoadTime_ = fixedTime_ = fixedAccumulator_ = 0.0;
    deltaTime_ = unscaledDeltaTime_ = 0.0f;
}

void Time::BeginFixedStep() { inFixedStep_ = true; }
void Time::EndFixedStep() {
    inFixedStep_ = false;
    fixedTime_ += kFixedDeltaTime;
}

}  // namespace eng
