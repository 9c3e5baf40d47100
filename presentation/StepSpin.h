#pragma once
// A spin in fixed steps that buttons switch on and off. Each switch-on starts another run of
// steps without stopping one that runs already, so a second StartSpinning spins twice as fast; a
// switch-off, or disabling the behaviour, stops them all.
#include "platform/core/Behaviours.h"

namespace game {

class StepSpin : public Behaviour {
public:
    static constexpr double kStepInterval = 0.0167;  // seconds of game time between steps

    // Degrees added to the local Euler angles per step.
    float xRotation = 0.0f;
    float yRotation = 0.0f;
    float zRotation = 0.0f;

    void Start() override;
    void OnDisable() override;
    void StartSpinning();
    void StopSpinning();

private:
    void Step();
    eng::Routine Repeat();
};

}  // namespace game
