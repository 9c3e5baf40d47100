#pragma once
// The island on its own, for people to look at and for the island's tests and benchmark:
// the world of seed 1, its light, and a "MainCamera" with an IslandViewer starting in `view`.
#include <functional>

#include "content/island/IslandBuilder.h"
#include "content/island/IslandViewer.h"
#include "platform/core/SceneManager.h"

namespace content {

IslandWorld BuildIslandScene(eng::Scene& scene, IslandViewer::View view = IslandViewer::View::Aerial);
// The same as a scene builder in steps: the world, then its navigation mesh on a worker
// (when the scene has a Navigation service), yielding progress while it builds. `dress`, when
// given, adds to the world before the navigation mesh is made.
eng::SceneBuild BuildIslandSceneSteps(eng::Scene& scene, IslandViewer::View view,
                                      std::function<void(IslandWorld&)> dress = {});

}  // namespace content
