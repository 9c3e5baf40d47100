#pragma once
// Game time. The clock is injected: the real-time runner passes the measured step of each
// frame, tests pass exact steps. A frame's scaled step is min(real step, 1/3 s) x timeScale.
#include <cstdint>

namespace eng {

class Time {
public:
    static constexpr double kMaximumDeltaTime = 1.0 / 3.0;
    static constexpr double kFixedDeltaTime = 0.02;
    static constexpr int kMaxFixedStepsPerFrame = 8;

    // Writable settings. A negative time scale counts as 0. targetFrameRate <= 0 means uncapped.
    float timeScale = 1.0f;
    int targetFrameRate = -1;

    float time() const { return static_cast<float>(time_); }
    double timeAsDouble() const { return time_; }
    // Inside FixedUpdate this is the fixed step, as gameplay expects.
    float deltaTime() const { return inFixedStep_ ? static_cast<float>(kFixedDeltaTime) : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float unscaledTime() const { return static_cast<float>(unscaledTime_); }
    float realtimeSinceStartup() const { return static_cast<float>(realtime_); }
    double realtimeAsDouble() const { return realtime_; }
    float timeSinceLevelLoad() const { return static_cast<float>(time_ - levelLoadTime_); }
    float fixedDeltaTime() const { return static_cast<float>(kFixedDeltaTime); }
    float fixedTime() const { return static_cast<float>(fixedTime_); }
    // Frames begun since start; the first frame is 1.
    uint64_t frameCount() const { return frameCount_; }

    // Engine side: start a frame that took `realDelta` seconds of wall-clock time.
    void BeginFrame(double realDelta);
    // Engine side: how many fixed steps this frame runs (consumes the accumulated time).
    int TakeFixedSteps();
    void BeginFixedStep();
    void EndFixedStep();
    void MarkLevelLoad() { levelLoadTime_ = time_; }
    // Back to game time zero with no part of a fixed step owed, as a fresh engine starts: a run
    // that replays matches one after another on one engine starts each on the clock the first
    // had. A match started later plays differently: gameplay keeps its times in floats, which
    // round otherwise far from zero, and the part of a step owed decides on which frames the
    // physics steps. Real time and the frame count run on: they count the run, and services
    // key their once-a-frame work on the frame count. The settings stay as they are.
    void Restart();

private:
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double realtime_ = 0.0;
    double levelLoadTime_ = 0.0;
    double fixedTime_ = 0.0;
    double fixedAccumulator_ = 0.0;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    uint64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace eng
