// A frame of the model gallery drawn for real at 1280 x 720 through SDL's offscreen driver
// (llvmpipe on a machine without a GPU): the island, eight characters with their capes, the
// zombies and the pods animating, from the front of the stage, from the air and at eye level.
// And what the shop's pictures cost to draw from the models, once per run of the game.
#include <benchmark/benchmark.h>

#include <functional>

#include "content/gallery/GalleryScene.h"
#include "content/shop/ShopPictures.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Renderer.h"
#include "tests/support/OffscreenEngine.h"

using namespace eng;

namespace {

void BM_GalleryFrame(benchmark::State& state) {
    testsupport::OffscreenEngine r(1280, 720);
    if (!r.ok()) {
        state.SkipWithError(r.error().c_str());
        return;
    }
    InstallPhysics(r.engine());
    InstallAnimation(r.engine());
    const auto view = static_cast<content::GalleryCamera::View>(state.range(0));
    r.engine().scenes().Register(-1, "bench-gallery", std::function<void(Scene&)>([view](Scene& s) {
                                     content::BuildGalleryScene(s, view);
                                 }));
    if (!r.engine().scenes().LoadNow("bench-gallery")) {
        state.SkipWithError("the scene did not load");
        return;
    }
    r.renderer().SetQualityLevel(3, true);
    r.Step(60);
    r.renderer().Finish();
    for (auto _ : state) {
        r.engine().Frame(1.0 / 60.0);
        r.renderer().Finish();
    }
    const RenderStats& s = r.renderer().stats();
    state.counters["drawCalls"] = s.drawCalls;
    state.counters["shadowDrawCalls"] = s.shadowDrawCalls;
    state.counters["triangles"] = static_cast<double>(s.triangles);
    state.SetLabel(r.renderer().deviceName());
}
BENCHMARK(BM_GalleryFrame)->ArgName("view")->Arg(0)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ShopPictures(benchmark::State& state) {
    testsupport::OffscreenEngine r(320, 180);
    if (!r.ok()) {
        state.SkipWithError(r.error().c_str());
        return;
    }
    InstallAnimation(r.engine());
    for (auto _ : state) {
        content::ShopPictures pictures(r.engine());
        benchmark::DoNotOptimize(pictures.rendered());
    }
}
BENCHMARK(BM_ShopPictures)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
