/*
 * Lights a scene, builds the island into it and adds a camera, either at once or as a coroutine.
 * Both ways go through BuildIslandScene; the stepped one runs `dress` before navigation starts, so
 * the mesh can take in what it adds. The coroutine owns the unfinished navigation build until it
 * is handed to FinishIslandNavigation.
 */
#include "content/island/IslandScene.h"

#include "content/island/IslandLook.h"
#include "content/island/IslandNavigation.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace content {

IslandWorld BuildIslandScene(eng::Scene& scene, IslandViewer::View view) {
    const IslandLook look;
    ApplyIslandLighting(scene, look);
    IslandWorld world = BuildIslandWorld(scene, BuildIsland(1), look);

    eng::GameObject& cam = scene.CreateObject("MainCamera");
    cam.tag = "MainCamera";
    auto& camera = cam.AddComponent<eng::Camera>();
    camera.fieldOfView = 55.0f;
    camera.nearClipPlane = 0.2f;
    camera.farClipPlane = 2000.0f;
    auto& viewer = cam.AddComponent<IslandViewer>();
    // The street view starts at the plaza's edge near the tutorial's spawn, looking across.
    if (!world.tutorialSpawns.empty()) {
        const IslandPlace& spawn = world.tutorialSpawns.front();
        // The offset is in world axes, not turned by the spawn's yaw; 1.7 lifts the eyes above the
        // surface.
        viewer.streetPosition = spawn.position + eng::Vector3{-9.0f, 1.7f, -1.0f};
        viewer.streetYaw = spawn.yaw + 38.0f;
    }
    viewer.SetView(view);
    return world;
}

eng::SceneBuild BuildIslandSceneSteps(eng::Scene& scene, IslandViewer::View view,
                                      std::function<void(IslandWorld&)> dress) {
    IslandWorld world = BuildIslandScene(scene, view);
    if (dress) dress(world);
    co_yield 0.3f;
    // A build that is half done yields 0.3 + 0.6 * 0.5 = 0.6; a null build ends the steps early.
    std::unique_ptr<eng::NavMeshBuild> build = StartIslandNavigation(scene);
    if (!build) co_return;
    while (!build->Done()) co_yield 0.3f + 0.6f * build->progress();
    FinishIslandNavigation(scene, *build);
}

}  // namespace content
