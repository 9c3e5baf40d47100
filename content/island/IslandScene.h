#pragma once
// The island on its own, for people to look at and for the island's tests and benchmark:
// the world of seed 1, its light, and a "MainCamera" with an IslandViewer starting in `view`.
#include "content/island/IslandBuilder.h"
#include "content/island/IslandViewer.h"

namespace content {

IslandWorld BuildIslandScene(eng::Scene& scene, IslandViewer::View view = IslandViewer::View::Aerial);

}  // namespace content
