#include "presentation/StepSpin.h"

namespace game {

void StepSpin::Start() { StartSpinning(); }

void StepSpin::OnDisable() { StopAllCoroutines(); }

void StepSpin::StartSpinning() { StartCoroutine(Repeat()); }

void StepSpin::StopSpinning() { StopAllCoroutines(); }

void StepSpin::Step() {
    transform().SetLocalEulerAngles(transform().localEulerAngles() + Vector3{xRotation, yRotation, zRotation});
}

eng::Routine StepSpin::Repeat() {
    // Steps are due on a fixed grid of game time; a frame longer than a step makes up for
    // every step it spans, so the spin keeps its rate at any frame rate.
    double due = Time().timeAsDouble();
    for (;;) {
        while (due <= Time().timeAsDouble()) {
            Step();
            due += kStepInterval;
        }
        co_await eng::NextFrame{};
    }
}

}  // namespace game
