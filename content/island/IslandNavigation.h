#pragma once
// The island's navigation mesh, as a step of building a scene: StartIslandNavigation takes
// the island's static colliders (layer kIslandLayer only) on the frame thread and builds on
// a worker; a scene builder yields until the build is done and then hands it to
// FinishIslandNavigation. Built for a combatant: half a metre wide, two metres tall, up steps
// of 0.4 m and the ramps to the roofs.
#include <memory>

#include "platform/navigation/NavMeshBuild.h"
#include "platform/navigation/NavMeshBuildSettings.h"

namespace eng {
class Scene;
}

namespace content {

eng::NavMeshBuildSettings IslandNavSettings();

// Null when the scene has no Navigation service (InstallNavigation), else the running build.
std::unique_ptr<eng::NavMeshBuild> StartIslandNavigation(eng::Scene& scene);
// Installs a finished build's mesh; false when it failed or is not done (and says why on
// stderr, once: a match without a mesh still plays, its bots just stand).
bool FinishIslandNavigation(eng::Scene& scene, eng::NavMeshBuild& build);

}  // namespace content
