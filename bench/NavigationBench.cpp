// Navigation on a match-sized island (400 x 400, 300 static props): the mesh build, the same
// build read from the cache, and one frame of 100 agents being placed, given their
// destination and turned. "allocs/iter" counts heap allocations per iteration.
#include <benchmark/benchmark.h>

#include "bench/BenchIsland.h"

#include <filesystem>

#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TestEngine.h"

using namespace eng;
using testsupport::AllocationCount;
using testsupport::TestEngine;

namespace {

void BuildIsland(Scene& s) {
    benchsupport::BuildPropField(s);
}

// The path is fixed, so every run shares one folder; the cache benchmark empties it both before
// and after its work.
std::filesystem::path CacheFolder() { return std::filesystem::temp_directory_path() / "stormdrop-nav-bench"; }

void BM_NavMeshBuildIsland(benchmark::State& state) {
    TestEngine t;
    InstallPhysics(t.engine());
    InstallNavigation(t.engine(), {});
    Scene& s = t.Load(BuildIsland);
    // The result goes through DoNotOptimize so that the compiler cannot treat the build as unused
    // work.
    for (auto _ : state) benchmark::DoNotOptimize(s.Service<Navigation>().Build());
}
BENCHMARK(BM_NavMeshBuildIsland)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_NavMeshFromCacheIsland(benchmark::State& state) {
    // Whatever an earlier run left is dropped first, so the cache read below is the one this run
    // has filled.
    std::filesystem::remove_all(CacheFolder());
    TestEngine t;
    InstallPhysics(t.engine());
    InstallNavigation(t.engine(), CacheFolder());
    Scene& s = t.Load(BuildIsland);
    if (!s.Service<Navigation>().Build()) {  // fills the cache
        state.SkipWithError("no navigation mesh");
        return;
    }
    for (auto _ : state) {
        // Wait comes before the questions to the build: fromCache and Finish need it done. All of
        // these steps are timed. SkipWithError does not leave the loop by itself, so Finish still
        // runs in that iteration.
        auto build = s.Service<Navigation>().StartBuild();
        build->Wait();
        if (!build->fromCache()) state.SkipWithError("not read from the cache");
        benchmark::DoNotOptimize(s.Service<Navigation>().Finish(*build));
    }
    std::filesystem::remove_all(CacheFolder());
}
BENCHMARK(BM_NavMeshFromCacheIsland)->Unit(benchmark::kMillisecond);

// The bots' pattern: every frame each agent object is put at its bot's point, given its
// destination, and the service turns it.
void BM_HundredAgentsFrame(benchmark::State& state) {
    TestEngine t;
    InstallPhysics(t.engine());
    InstallNavigation(t.engine(), {});
    Scene& s = t.Load(BuildIsland);
    Navigation& nav = s.Service<Navigation>();
    if (!nav.Build()) {
        state.SkipWithError("no navigation mesh");
        return;
    }
    Random& random = t.engine().random();
    // The bench owns the motion: the agent is only told where it is, and `at` is the position that
    // counts.
    struct Bot {
        NavMeshAgent* agent;
        Vector3 at, velocity, destination;
    };
    std::vector<Bot> bots;
    for (int i = 0; i < 100; ++i) {
        Vector3 at, dest;
        // Draws again until the mesh has a point near the draw, so no bot starts inside a prop.
        // `at` is both the question and the answer. The destination is found the same way.
        do at = {random.Range(-180.0f, 180.0f), 0, random.Range(-180.0f, 180.0f)};
        while (!nav.SamplePosition(at, {0.2f, 1.0f, 0.2f}, at));
        do dest = {random.Range(-180.0f, 180.0f), 0, random.Range(-180.0f, 180.0f)};
        while (!nav.SamplePosition(dest, {0.2f, 1.0f, 0.2f}, dest));
        GameObject& go = s.CreateObject("agent");
        go.transform().SetPosition(at);
        // A straight line at 5 units a second, or about 0.17 a frame, whatever path the agent
        // plans.
        bots.push_back({&go.AddComponent<NavMeshAgent>(), at, glm::normalize(dest - at) * 5.0f, dest});
    }
    auto frame = [&] {
        for (Bot& b : bots) {
            b.at += b.velocity * (1.0f / 30.0f);
            b.agent->transform().SetPosition(b.at);
            // The straight walk takes no account of props, so a bot may be off the mesh for a
            // while; it then gets no destination that frame.
            if (b.agent->isOnNavMesh()) b.agent->SetDestination(b.destination);
        }
        // Only the navigation service is run, not a whole engine step, so the figure holds no
        // physics or other systems.
        nav.AfterRoutines();
    };
    for (int i = 0; i < 30; ++i) frame();  // first plans done
    uint64_t before = AllocationCount();
    int frames = 0;
    for (auto _ : state) {
        frame();
        // 300 frames at 5 units a second are 50 units. The 30 warm-up frames are not counted here,
        // so each bot goes between 5 and 55 units from its start. Destinations stay as they were,
        // and the turn itself is not timed.
        if (++frames == 300) {  // walk back and forth across the island
            state.PauseTiming();
            for (Bot& b : bots) b.velocity = -b.velocity;
            frames = 0;
            state.ResumeTiming();
        }
    }
    // kAvgIterations divides the total by the iterations: 600 allocations over 300 frames would
    // show as 2.
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(AllocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HundredAgentsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
