// What the whole island costs: building it into a scene and its navigation mesh (once per
// match load), and drawing a frame of it at 1280x720 through SDL's offscreen driver (Mesa's
// llvmpipe on the build machines), from the air (everything in view) and at eye level in the
// town, at quality levels without and with shadows. The counters are the renderer's own.
#include <benchmark/benchmark.h>

#include <memory>

#include "content/island/IslandNavigation.h"
#include "content/island/IslandScene.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Renderer.h"
#include "tests/support/OffscreenEngine.h"
#include "tests/support/TestEngine.h"

namespace {

using content::IslandViewer;

void BM_BuildIslandWorld(benchmark::State& state) {
    int objects = 0;
    for (auto _ : state) {
        testsupport::TestEngine t;
        eng::InstallRenderer(t.engine(), {});
        eng::InstallPhysics(t.engine());
        t.Load([](eng::Scene& s) { content::BuildIslandScene(s); });
        objects = static_cast<int>(t.scene().objectCount());
    }
    state.counters["objects"] = objects;
}
BENCHMARK(BM_BuildIslandWorld)->Unit(benchmark::kMillisecond);

// The navigation mesh from the island's colliders, without a cache (the first load of a match).
void BM_BuildIslandNavMesh(benchmark::State& state) {
    testsupport::TestEngine t;
    eng::InstallPhysics(t.engine());
    eng::InstallNavigation(t.engine(), {});
    t.Load([](eng::Scene& s) { content::BuildIslandScene(s); });
    bool built = false;
    for (auto _ : state) {
        auto build = content::StartIslandNavigation(t.scene());
        build->Wait();
        built = content::FinishIslandNavigation(t.scene(), *build);
    }
    state.counters["built"] = built;
}
BENCHMARK(BM_BuildIslandNavMesh)->Unit(benchmark::kMillisecond)->Iterations(5);

// Arguments: the view (0 from the air, 1 at eye level) and the quality level.
void BM_IslandFrame(benchmark::State& state) {
    testsupport::OffscreenEngine r(1280, 720);
    if (!r.ok()) {
        state.SkipWithError(r.error().c_str());
        return;
    }
    eng::InstallPhysics(r.engine());
    const auto view = state.range(0) == 0 ? IslandViewer::View::Aerial : IslandViewer::View::Street;
    r.engine().scenes().Register(-1, "island", std::function<void(eng::Scene&)>([view](eng::Scene& s) {
                                     content::BuildIslandScene(s, view);
                                 }));
    if (!r.engine().scenes().LoadNow("island")) {
        state.SkipWithError("the scene did not load");
        return;
    }
    r.renderer().SetQualityLevel(static_cast<int>(state.range(1)), true);
    r.Step(3);
    for (auto _ : state) r.Step(1);
    const eng::RenderStats& s = r.renderer().stats();
    state.counters["drawCalls"] = s.drawCalls;
    state.counters["shadowDrawCalls"] = s.shadowDrawCalls;
    state.counters["triangles"] = static_cast<double>(s.triangles);
    state.counters["meshesDrawn"] = s.meshesDrawn;
    state.counters["meshesCulled"] = s.meshesCulled;
    state.SetLabel(r.renderer().deviceName());
}
BENCHMARK(BM_IslandFrame)
    ->ArgNames({"street", "quality"})
    ->Args({0, 2})
    ->Args({0, 3})
    ->Args({0, 5})
    ->Args({1, 2})
    ->Args({1, 3})
    ->Args({1, 5})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
