// Cost of the UI per frame: a HUD of 300 widgets laid out, hit by a finger and drawn into
// its lists (headless: the lists are built, nobody draws them). "allocs/iter" must be 0.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/input/Input.h"
#include "platform/ui/UiSystem.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TestEngine.h"
#include "tests/support/UiHud.h"

using namespace eng;

namespace {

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
    state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(testsupport::AllocationCount() - before),
                                                       benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HudOf300WidgetsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
