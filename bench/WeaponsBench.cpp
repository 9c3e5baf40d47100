// One match frame, headless, with a steady stream of shots from the real pool: 20
// combatants on the island and about 200 projectiles in flight, launched from above and
// landing on the island about a second later (impacts and all), with allocations per frame.
// The stream of 0 is the same match without shots, for comparison.
#include <benchmark/benchmark.h>

#include "content/Content.h"
#include "match/MatchParts.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/LandedMatch.h"
#include "tests/support/TestEngine.h"
#include "tests/weapons/ArmouryFire.h"

namespace {

void BM_ShotsInFlight(benchmark::State& state) {
    const int perFrame = static_cast<int>(state.range(0));
    testsupport::TestEngine t(5);
    game::MatchFlow* landed = testsupport::LandedMatch(t);
    if (!landed) return state.SkipWithError("the scene did not load");
    game::MatchFlow& match = *landed;
    game::BulletPool& pool = *match.GetComponent<game::BulletPool>();

    int next = 0;
    auto frame = [&] {
        for (int i = 0; i < perFrame; ++i, ++next) {
            const float x = -60.0f + static_cast<float>(next * 37 % 120);
            const float z = -60.0f + static_cast<float>(next * 53 % 120);
            weapontest::Launch(pool, nullptr, {x, 60.0f, z}, {0.2f, -1.0f, 0.1f}, 20, 65);
        }
        t.Step();
    };
    for (int i = 0; i < 90; ++i) frame();  // the stream reaches its steady state

    const uint64_t before = testsupport::AllocationCount();
    for (auto _ : state) frame();
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(testsupport::AllocationCount() - before), benchmark::Counter::kAvgIterations);
    int flying = 0;
    for (const eng::Ref<eng::GameObject>& s : pool.TheBullets) flying += s->activeSelf() ? 1 : 0;
    state.counters["in flight"] = flying;
}
BENCHMARK(BM_ShotsInFlight)->Arg(0)->Arg(7)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
