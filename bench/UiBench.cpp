// Cost of the UI per frame: a HUD of 300 widgets laid out, hit by a finger and drawn into
// its lists (headless: the lists are built, nobody draws them). "allocs/iter" must be 0.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObjects.h"
#include "platform/ui/UiSystem.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TestEngine.h"
#include "tests/support/UiHud.h"

using namespace eng;

namespace {

void ReportAllocs(benchmark::State& state, uint64_t before) {
    state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(testsupport::AllocationCount() - before),
                                                       benchmark::Counter::kAvgIterations);
}

void BM_HudOf300WidgetsFrame(benchmark::State& state) {
    testsupport::TestEngine t;
    Input& input = InstallInput(t.engine());
    InstallUi(t.engine());
    t.Load([](Scene& s) { testsupport::BuildHud300(s); });
    input.FingerDown(1, {200, 200});
    int frame = 0;
    const auto step = [&] {
        testsupport::CircleFinger(input, ++frame);
        t.Step();
    };
    for (int i = 0; i < 30; ++i) step();
    const uint64_t before = testsupport::AllocationCount();
    for (auto _ : state) step();
    ReportAllocs(state, before);
}
BENCHMARK(BM_HudOf300WidgetsFrame)->Unit(benchmark::kMicrosecond);

// An ammunition count rewritten on every shot: one layout of a short string.
void BM_TextRelayoutOfAnAmmoCount(benchmark::State& state) {
    testsupport::TestEngine t;
    InstallUi(t.engine());
    Scene& scene = t.Load();
    GameObject& go = CreateUiObject(scene, "AmmoText");
    go.GetComponent<RectTransform>()->sizeDelta = {200, 40};
    Text& text = go.AddComponent<Text>();
    text.fontSize = 24;
    const char* counts[] = {"7/1,234", "6/1,234"};
    int i = 0;
    (void)text.layout();
    const uint64_t before = testsupport::AllocationCount();
    for (auto _ : state) {
        text.SetText(counts[++i & 1]);
        benchmark::DoNotOptimize(text.layout().quads().data());
    }
    ReportAllocs(state, before);
}
BENCHMARK(BM_TextRelayoutOfAnAmmoCount)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
