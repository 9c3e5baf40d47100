#pragma once
// The match's time scale: normal from the start, and the slow motion of the end, which starts
// once and eases back to normal speed.
#include "platform/core/Time.h"

namespace game {

class TimeScale {
public:
    void Normal(eng::Time& time) { time.timeScale = 1.0f; }
    // True the first time only: the moment the end begins.
    bool StartSlowMotion(eng::Time& time);
    void EaseBackToNormal(eng::Time& time);

private:
    static constexpr float kSlowMotion = 0.3f;
    // How fast the slow motion wears off, in time scale per second.
    static constexpr float kRecovery = 2.0f;
    bool slowMotionStarted_ = false;
};

}  // namespace game
