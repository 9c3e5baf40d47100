// One frame of a match, headless: 20 and 100 combatants on the island, inside the storm or all
// outside it (taking its ticks), then fighting, with the allocations per frame; and a whole
// match played by itself. The frames are measured watched (the HUD drawn, bodies posed and
// bent by IK, as under a window) and unwatched (as --simulate plays them).
#include <stdexcept>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "app/Simulate.h"
#include "platform/physics/CharacterController.h"

#include "combatants/Player.h"
#include "content/Content.h"
#include "content/match/MatchScene.h"
#include "match/MatchParts.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "save/SaveKeys.h"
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
    t.engine().SetWatched(state.range(2) != 0);
    Set(t.prefs(), game::kTutorial, 1);
    content::InstallServices(t.engine());
    t.engine().scenes().Register(-1, "bench-match", eng::SceneBuilder([players](eng::Scene& s) {
                                     return content::BuildMatch(s, {players});
                                 }));
    if (!t.engine().scenes().LoadNow("bench-match")) {
        state.SkipWithError("the scene did not load");
        return;
    }
    game::MatchFlow& match = *t.scene().FindWithTag("GameController")->GetComponent<game::MatchFlow>();
    t.Step();
    match.StartMatch();
    for (int i = 0; i < 200; ++i) t.Step();  // everyone lands
    game::StormCircle& storm = *match.Storm();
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
    state.counters["combatants"] = static_cast<double>(match.Roster().size());
}
BENCHMARK(BM_MatchFrame)
    ->ArgNames({"players", "outside", "watched"})
    ->ArgsProduct({{20, 100}, {0, 1}, {1, 0}})
    ->Unit(benchmark::kMicrosecond);

// Every combatant holds an assault rifle and fires as fast as it can, every frame.
void BM_EveryoneFiring(benchmark::State& state) {
    testsupport::TestEngine t(5);
    game::MatchFlow* landed = testsupport::LandedMatch(t);
    if (!landed) return state.SkipWithError("the scene did not load");
    game::MatchFlow& match = *landed;
    const std::vector<game::Player*> shooters = weapontest::ArmEveryone(match, 1);  // assault rifles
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

// Every combatant thinking, moving and firing: the match of N, everyone landed, then each one
// armed with an assault rifle and a deep reserve and put on a grid four metres apart around
// the town, so everyone has enemies within reach. Each run measures the first ten seconds of
// the brawl from the same start (some fall during it; the counter says how many are left).
void BM_BotsFighting(benchmark::State& state) {
    const int players = static_cast<int>(state.range(0));
    testsupport::TestEngine t(5);
    t.engine().SetWatched(state.range(1) != 0);
    Set(t.prefs(), game::kTutorial, 1);
    content::InstallServices(t.engine());
    t.engine().scenes().Register(-1, "bench-brawl", eng::SceneBuilder([players](eng::Scene& s) {
                                     return content::BuildMatch(s, {players});
                                 }));
    if (!t.engine().scenes().LoadNow("bench-brawl")) throw std::runtime_error("the scene did not load");
    game::MatchFlow& match = *t.scene().FindWithTag("GameController")->GetComponent<game::MatchFlow>();
    t.Step();
    match.StartMatch();
    for (int i = 0; i < 300; ++i) t.Step();  // everyone lands and the pods go
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(players))));
    int n = 0;
    for (const eng::Ref<game::Player>& p : match.Roster()) {
        eng::GameObject& gun = t.scene().Instantiate(*match.GetComponent<game::LootScatter>()->WeaponKinds()[1], p->transform().position(), eng::Quaternion{1, 0, 0, 0});
        game::Weapon& w = *gun.GetComponent<game::Weapon>();
        w.Engage(*p->WeaponHolder);
        for (int& a : p->Ammo) a = 100000;
        eng::CharacterController& mover = *p->characterController();
        mover.SetEnabled(false);
        p->transform().SetPosition({-60.0f + 4.0f * static_cast<float>(n % side), 0.1f, 30.0f + 4.0f * static_cast<float>(n / side)});
        mover.SetEnabled(true);
        ++n;
    }
    for (int i = 0; i < 60; ++i) t.Step();  // they look about and line up
    const uint64_t before = testsupport::AllocationCount();
    for (auto _ : state) t.Step();
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(testsupport::AllocationCount() - before), benchmark::Counter::kAvgIterations);
    state.counters["combatants"] = static_cast<double>(match.Roster().size());
    int fighting = 0;
    for (const eng::Ref<game::Player>& p : match.Roster()) fighting += p && p->Priority == 4 ? 1 : 0;
    state.counters["fighting"] = fighting;
}
BENCHMARK(BM_BotsFighting)
    ->ArgNames({"players", "watched"})
    ->ArgsProduct({{20, 100}, {1, 0}})
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);

// A whole solo match of 20 played by itself, headless, as --simulate plays it (one match on
// this thread): game seconds a wall second, and wall seconds a match.
void BM_SimulatedMatch(benchmark::State& state) {
    for (auto _ : state) {
        app::SimulationPlan plan;
        plan.seed = 3;
        app::MatchReport report;
        const auto start = std::chrono::steady_clock::now();
        app::Simulate(plan, [&](const app::MatchReport& r) { report = r; });
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["game_s"] = report.gameSeconds;
        state.counters["game_s_per_wall_s"] = report.gameSeconds / wall;
    }
}
BENCHMARK(BM_SimulatedMatch)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
BENCHMARK_MAIN();
