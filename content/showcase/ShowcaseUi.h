#pragma once
// The interface half of the showcase scene: texts, filled images (radial and horizontal), a
// slider pair, buttons in a weapon bar, a name field and the two touch sticks with the
// auto-shoot button, on one screen canvas laid out from the corners so it reads the same on
// a 1280 x 720 window and on a 2400 x 1080 phone. Needs the UI service installed.
namespace eng {
class Scene;
}

namespace content {

void BuildShowcaseUi(eng::Scene& scene);

}  // namespace content
