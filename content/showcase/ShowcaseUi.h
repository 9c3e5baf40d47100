#pragma once
// The interface half of the showcase scene: texts, filled images (radial and horizontal), a
// slider pair, buttons in a weapon bar, a name field and the two touch sticks with the
// auto-shoot button, on one screen canvas laid out from the corners so it reads the same on
// a 1280 x 720 window and on a 2400 x 1080 phone. Needs the UI service installed.
//
// Names the tests look for: "ShowcaseCanvas" (the screen canvas), "Reload" (the radial fill,
// 0.65 from the top, clockwise) and "Take" (the horizontal fill, 0.4 from the left),
// "DamageNumbers" (two texts, 25 in pure blue and 24 in yellow), "CratePanel" (the world
// canvas) and its "CrateTake" bar (0.7 filled from the left, green), "Title" (the card that
// carries the ShowcaseStatus readout), "Slot0".."Slot3", "AutoShoot" and the "StickZone"s.
#include "platform/core/MathTypes.h"

namespace eng {
class Scene;
}

namespace content {

void BuildShowcaseUi(eng::Scene& scene);

// A world-space canvas as loot shows its pick-up progress: a name over a bar, 2.6 by 0.8
// metres, centred on `position` and turned by `rotation` (identity faces a camera looking
// along +Z).
void BuildShowcaseWorldPanel(eng::Scene& scene, eng::Vector3 position, eng::Quaternion rotation);

}  // namespace content
