#include "presentation/rotation2.h"

namespace game {

void rotation2::Start() { clickOn(); }

void rotation2::OnDisable() { StopAllCoroutines(); }

void rotation2::clickOn() { StartCoroutine(Repeat()); }

void rotation2::clickOff() { StopAllCoroutines(); }

void rotation2::Step() {
    transform().SetLocalEulerAngles(transform().localEulerAngles() + Vector3{xRotation, yRotation, zRotation});
}

eng::Routine rotation2::Repeat() {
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
