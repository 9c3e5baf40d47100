#pragma once
// The model gallery: the island of seed 1 in its own light, and on the town's plaza a stage
// with every playable character in line (walking, running, dying and being launched in
// turn, capes simulated), the zombie looks shambling behind them and the drop pods opening
// behind those; a "MainCamera" with a GalleryCamera starting in `view`.
#include "content/gallery/GalleryCamera.h"

namespace eng {
class Scene;
}

namespace content {

void BuildGalleryScene(eng::Scene& scene, GalleryCamera::View view = GalleryCamera::View::Lineup);

}  // namespace content
