#pragma once
// The navigation mesh of one scene (Recast/Detour) and its agents.
//
// The mesh is built from the scene's static colliders while the scene loads: StartBuild on the
// frame thread, then let the scene builder yield until the build is Done, then Finish. The
// mesh is cached in the engine's cache folder under the scene's name and built again when the
// cache is missing, damaged or made from other input. Every frame, after the routines, each
// live agent's path is repaired and its heading turned (see NavMeshAgent). All calls are for
// the frame thread.
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/DebugLine.h"
#include "platform/core/Services.h"
#include "platform/navigation/NavMeshBuild.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace eng {

class Engine;
class Scene;
class NavMeshAgent;

class Navigation : public SceneService {
public:
    Navigation(Scene& scene, std::filesystem::path cacheFolder);
    ~Navigation() override;

    // Takes the scene's static geometry now and builds (or loads) on a worker thread.
    std::unique_ptr<NavMeshBuild> StartBuild(const NavMeshBuildSettings& settings = {});
    // Installs the mesh of a finished build; false if it failed (the old mesh stays) or is
    // not done yet. Agents start over on the new mesh.
    [[nodiscard]] bool Finish(NavMeshBuild& build);
    // StartBuild and Finish in one call, waiting for the worker.
    [[nodiscard]] bool Build(const NavMeshBuildSettings& settings = {});

    bool hasNavMesh() const { return mesh_ != nullptr; }
    const NavMeshBuildSettings& settings() const { return settings_; }
    // The point of the mesh nearest `position` within `halfExtents` (a box's half sizes).
    bool SamplePosition(Vector3 position, Vector3 halfExtents, Vector3& onMesh) const;
    // Corners of the path from `from` to `to` over the mesh, both put on the mesh first.
    // False when either end is off the mesh or no path exists; a path that ends short of the
    // target (it cannot be reached) is returned as far as it goes.
    bool CalculatePath(Vector3 from, Vector3 to, std::vector<Vector3>& corners);

    void AfterRoutines() override;
    // Polygon edges of the mesh and each agent's path to its destination, appended to `out`.
    void CollectDebugLines(std::vector<DebugLine>& out);
    size_t agentCount() const { return agents_.size(); }

    // Agent side.
    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);
    // Takes in where gameplay put the agent's object.
    void Place(NavMeshAgent& agent);
    bool SetDestination(NavMeshAgent& agent, Vector3 target);

private:
    void Update(NavMeshAgent& agent, float dt, int& replanBudget);
    void Replan(NavMeshAgent& agent);

    Scene& scene_;
    std::filesystem::path cacheFolder_;
    NavMeshBuildSettings settings_;
    struct MeshDeleter {
        void operator()(dtNavMesh* m) const;
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* q) const;
    };
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh_;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
    std::unique_ptr<dtQueryFilter> filter_;
    uint32_t meshGeneration_ = 0;
    std::vector<NavMeshAgent*> agents_;
    std::vector<unsigned int> pathBuffer_;  // Detour polygon references
};

// Gives every scene of `engine` a Navigation whose cache lives in `cacheFolder` (empty: no
// cache).
void InstallNavigation(Engine& engine, std::filesystem::path cacheFolder);

}  // namespace eng
