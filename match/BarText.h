#pragma once
// A health or shield bar with its label inside: the bar takes the value, the label shows it
// rounded (a half to the even neighbour) over 100. `scratch` holds the label's string, so a
// caller that keeps one allocates nothing once it has grown.
#include <string>

namespace eng {
class Slider;
}

namespace game {

void ShowBarValue(eng::Slider* bar, float value, std::string& scratch);

}  // namespace game
