#pragma once
// A HUD of 300 widgets (a grid of 100 icon cells with labels, 50 buttons, 25 sliders, two
// sticks and their parts, a radial timer and a frame-rate label in the overlay) for the
// steady-frame test and the UI benchmark. Its texts never change after it is built.
namespace eng {
class Input;
class Joystick;
class Scene;
}  // namespace eng

namespace testsupport {

struct Hud {
    eng::Joystick* leftStick = nullptr;
    int widgets = 0;
};

Hud BuildHud300(eng::Scene& scene);

// Moves finger 1 (put down on the left stick at (200, 200)) round a circle, a step per call.
void CircleFinger(eng::Input& input, int step);

}  // namespace testsupport
