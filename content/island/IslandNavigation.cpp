#include "content/island/IslandNavigation.h"

#include <iostream>

#include "content/island/IslandBuilder.h"
#include "platform/core/Scene.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/PhysicsWorld.h"

namespace content {

eng::NavMeshBuildSettings IslandNavSettings() {
    eng::NavMeshBuildSettings s;
    s.agentRadius = 0.5f;
    s.agentHeight = 2.0f;
    s.agentMaxClimb = 0.4f;
    s.agentMaxSlope = 40.0f;  // the ramps climb at about 30 degrees
    // The ramps are 2.2 m wide between a wall and a drop: at 0.3 m cells the wall's margin
    // and the ledge's leave no walkable strip where the ramp meets the roof, at 0.2 m they do.
    s.cellSize = 0.2f;
    s.layerMask = eng::LayerBit(kIslandLayer);
    return s;
}

std::unique_ptr<eng::NavMeshBuild> StartIslandNavigation(eng::Scene& scene) {
    auto* nav = scene.FindService<eng::Navigation>();
    if (!nav) return nullptr;
    return nav->StartBuild(IslandNavSettings());
}

bool FinishIslandNavigation(eng::Scene& scene, eng::NavMeshBuild& build) {
    auto* nav = scene.FindService<eng::Navigation>();
    if (nav && nav->Finish(build)) return true;
    std::cerr << "Island: no navigation mesh (" << (build.Done() ? build.error() : std::string("build not finished"))
              << ")\n";
    return false;
}

}  // namespace content
