// A frame of the showcase with 2,000 instanced props and 100 figures of parts, its interface
// included: drawn for real
// at 1280 x 720 through SDL's offscreen driver (llvmpipe on a machine without a GPU), and its
// CPU half alone (headless). Reports draw calls, triangles, meshes drawn and allocations.
#include <benchmark/benchmark.h>

#include <functional>

#include "content/showcase/Showcase.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiSystem.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/OffscreenEngine.h"
#include "tests/support/TestEngine.h"

using namespace eng;
using testsupport::AllocationCount;

namespace {

constexpr content::ShowcaseOptions kBig{2000, 100, 7};

void Report(benchmark::State& state, const Renderer& r, uint64_t allocsBefore) {
    // Counted before the counters below take their own allocations.
    const double allocs = static_cast<double>(AllocationCount() - allocsBefore);
    const RenderStats& s = r.stats();
    state.counters["drawCalls"] = s.drawCalls;
    state.counters["shadowDrawCalls"] = s.shadowDrawCalls;
    state.counters["triangles"] = static_cast<double>(s.triangles);
    state.counters["meshesDrawn"] = s.meshesDrawn;
    state.counters["meshesCulled"] = s.meshesCulled;
    state.counters["allocs/iter"] = benchmark::Counter(allocs, benchmark::Counter::kAvgIterations);
}

// The interface's services, installed before the renderer as the game does.
void InstallInterface(Engine& e) {
    InstallInput(e);
    InstallUi(e);
}

void Load(Engine& e, int quality) {
    e.scenes().Register(-1, "bench-showcase",
                        std::function<void(Scene&)>([](Scene& s) { content::BuildShowcase(s, kBig); }));
    // The showcase is registered just above: it always loads.
    static_cast<void>(e.scenes().LoadNow("bench-showcase"));
    e.Service<Renderer>().SetQualityLevel(quality, true);
}

void BM_ShowcaseFrameDrawn(benchmark::State& state) {
    testsupport::OffscreenEngine r(1280, 720, InstallInterface);
    if (!r.ok()) {
        state.SkipWithError(r.error().c_str());
        return;
    }
    Load(r.engine(), static_cast<int>(state.range(0)));
    r.Step(150);  // particles and trails reach their steady numbers
    r.renderer().Finish();
    const uint64_t before = AllocationCount();
    for (auto _ : state) {
        r.engine().Frame(1.0 / 30.0);
        r.renderer().Finish();
    }
    Report(state, r.renderer(), before);
    state.SetLabel(r.renderer().deviceName());
}
BENCHMARK(BM_ShowcaseFrameDrawn)->Arg(2)->Arg(3)->Arg(5)->ArgName("quality")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ShowcaseFrameHeadless(benchmark::State& state) {
    testsupport::TestEngine t;
    InstallInterface(t.engine());
    InstallRenderer(t.engine(), {});
    Load(t.engine(), 3);
    t.Step(150);
    const uint64_t before = AllocationCount();
    for (auto _ : state) t.engine().Frame(1.0 / 30.0);
    Report(state, t.engine().Service<Renderer>(), before);
}
BENCHMARK(BM_ShowcaseFrameHeadless)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
