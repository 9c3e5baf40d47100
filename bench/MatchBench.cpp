// One frame of a match, headless: 20 and 100 combatants standing on the island, inside the
// storm or all outside it (taking its ticks), with the allocations per frame.
#include <benchmark/benchmark.h>

#include "combatants/Player.h"
#include "content/Content.h"
#include "content/match/MatchScene.h"
#include "match/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "storm/StormCircle.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/LandedMatch.h"
#include "tests/support/TestEngine.h"
#include "tests/weapons/ArmouryFire.h"
#include "weapons/Weapon.h"

namespace {

void BM_MatchFrame(benchmark::State& state) {
    const int players = static_cast<int>(state.range(0));
    const bool outside = state.range(1) != 0;
    testsupport::TestEngine t(5);
    t.prefs().SetInt("Tutorial", 1);
    content::InstallServices(t.engine());
    t.engine().scenes().Register(-1, "bench-match", eng::SceneBuilder([players](eng::Scene& s) {
                                     return content::BuildMatch(s, {players});
                                 }));
    if (!t.engine().scenes().LoadNow("bench-match")) {
        state.SkipWithError("the scene did not load");
        return;
    }
    game::GameManager& man = *t.scene().FindWithTag("GameController")->GetComponent<game::GameManager>();
    t.Step();
    man.GameStarted = true;
    for (int i = 0; i < 200; ++i) t.Step();  // everyone lands
    game::StormCircle& storm = *man.TheCircle;
    if (outside) {
        // Everyone outside a small circle, ticking without dying.
        storm.MovingCircle->SetLocalScale({2, 1, 2});
        for (float& d : storm.Damage) d = 0.0f;
    }
    for (int i = 0; i < 600; ++i) t.Step();  // past the pods and clouds going away
    const uint64_t before = testsupport::AllocationCount();
    for (auto _ : state) t.Step();
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(testsupport::AllocationCount() - before), benchmark::Counter::kAvgIterations);
    state.counters["combatants"] = static_cast<double>(man.ThePlayers.size());
}
BENCHMARK(BM_MatchFrame)->Args({20, 0})->Args({20, 1})->Args({100, 0})->Args({100, 1})->Unit(benchmark::kMicrosecond);

// Every combatant holds an assault rifle and fires as fast as it can, every frame.
void BM_EveryoneFiring(benchmark::State& state) {
    testsupport::TestEngine t(5);
    game::GameManager* landed = testsupport::LandedMatch(t);
    if (!landed) return state.SkipWithError("the scene did not load");
    game::GameManager& man = *landed;
    const std::vector<game::Player*> shooters = weapontest::ArmEveryone(man, 1);  // assault rifles
    auto frame = [&] {
        for (game::Player* p : shooters) p->Shoot();
        t.Step();
    };
    for (int i = 0; i < 90; ++i) frame();
    const uint64_t before = testsupport::AllocationCount();
    for (auto _ : state) frame();
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(testsupport::AllocationCount() - before), benchmark::Counter::kAvgIterations);
    state.counters["firing"] = static_cast<double>(shooters.size());
}
BENCHMARK(BM_EveryoneFiring)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
