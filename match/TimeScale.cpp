#include "match/TimeScale.h"

#include "platform/core/Mathf.h"

namespace game {

bool TimeScale::StartSlowMotion(eng::Time& time) {
    if (slowMotionStarted_) return false;
    time.timeScale = kSlowMotion;
    slowMotionStarted_ = true;
    return true;
}

void TimeScale::EaseBackToNormal(eng::Time& time) {
    time.timeScale = eng::MoveTowards(time.timeScale, 1.0f, kRecovery * time.deltaTime());
}

}  // namespace game
