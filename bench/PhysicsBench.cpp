// Cost of the physics fixed step on a match-sized island: 100 walking movers, 200 projectiles
// in flight, 100 loot bodies at rest and 300 static props. "allocs/iter" counts heap
// allocations per step.
#include <benchmark/benchmark.h>

#include "bench/BenchIsland.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TestEngine.h"

using namespace eng;
using testsupport::AllocationCount;
using testsupport::TestEngine;

namespace {

// Walks a circle with the game's constant fall, as a combatant does every frame.
class Walker : public Behaviour {
public:
    CharacterController* cc = nullptr;
    float phase = 0.0f;
    void FixedUpdate() override {
        // In radians: a full circle takes about 314 steps. At 0.02 s a step that is 1 radian a
        // second, which with a speed of 5 gives a circle of radius 5.
        phase += 0.02f;
        Vector3 v{std::cos(phase) * 5.0f, -30.0f, std::sin(phase) * 5.0f};
        // Move takes a distance, so the speed is multiplied by the 0.02 s step the benchmarks use:
        // 0.1 along the ground and 0.6 down. The fall is set anew each step and does not build up.
        cc->Move(v * 0.02f);
    }
};

// Sends a projectile back across the island when it leaves, keeping 200 in flight.
class Flyer : public Behaviour {
public:
    // Filled in by BuildIsland before the first step; `start` and `velocity` keep the launch
    // values for every later flight.
    Rigidbody* rb = nullptr;
    Vector3 start{0.0f}, velocity{0.0f};
    void FixedUpdate() override {
        Vector3 p = transform().position();
        // Either axis may end the flight. At 300 units a second a projectile covers 6 units a
        // step, so it can be a little past 195 when this sees it.
        if (std::abs(p.x) > 195.0f || std::abs(p.z) > 195.0f) {
            transform().SetPosition(start);
            rb->SetVelocity(velocity);
        }
    }
};

void BuildIsland(Scene& s) {
    benchsupport::BuildPropField(s);
    Random& random = s.engine().random();
    for (int i = 0; i < 100; ++i) {
        GameObject& go = s.CreateObject("mover");
        go.transform().SetPosition({random.Range(-180.0f, 180.0f), 0.1f, random.Range(-180.0f, 180.0f)});
        auto& cc = go.AddComponent<CharacterController>();
        cc.center = {0, 1, 0};
        auto& w = go.AddComponent<Walker>();
        w.cc = &cc;
        // Random phases keep the walkers from all heading the same way at once.
        w.phase = random.Range(0.0f, 6.28f);
    }
    for (int i = 0; i < 100; ++i) {
        GameObject& loot = s.CreateObject("loot");
        // Half the box's height is 0.25, so it starts just 0.01 above y = 0 and soon comes to
        // rest.
        loot.transform().SetPosition({random.Range(-180.0f, 180.0f), 0.26f, random.Range(-180.0f, 180.0f)});
        loot.AddComponent<BoxCollider>().size = {0.6f, 0.5f, 0.3f};
        loot.AddComponent<Rigidbody>();
    }
    for (int i = 0; i < 200; ++i) {
        GameObject& p = s.CreateObject("projectile");
        Vector2 dir = random.insideUnitCircle();
        // A direction of almost no length cannot be normalized without dividing by about zero, so
        // it is replaced by +x.
        if (glm::length(dir) < 1e-3f) dir = {1, 0};
        dir = glm::normalize(dir);
        auto& f = p.AddComponent<Flyer>();
        // The start lies 180 units from the centre, opposite the direction of flight, so each path
        // crosses the middle of the island.
        f.start = {-dir.x * 180.0f, random.Range(0.5f, 3.0f), -dir.y * 180.0f};
        f.velocity = Vector3{dir.x, 0, dir.y} * 300.0f;
        // Up to one second of flight is added, from 180 units before the centre to 120 past it.
        // The projectiles are thus spread along their paths, and none begins beyond the 195 limit.
        p.transform().SetPosition(f.start + f.velocity * random.Range(0.0f, 1.0f));
        auto& sc = p.AddComponent<SphereCollider>();
        sc.radius = 0.05f;
        sc.isTrigger = true;
        auto& rb = p.AddComponent<Rigidbody>();
        rb.useGravity = false;
        rb.mass = 0.02f;
        rb.SetVelocity(f.velocity);
        f.rb = &rb;
    }
}

void BM_FixedStepMatchIsland(benchmark::State& state) {
    TestEngine t;
    InstallPhysics(t.engine());
    t.Load(BuildIsland);
    // These 100 steps are 2 s, while even a diagonal flight from its start takes about 1.5 s to
    // reach the limit, so the sending back is also warmed up before allocations are counted.
    t.Step(100, 0.02);  // loot settles and sleeps; buffers reach their size
    uint64_t before = AllocationCount();
    for (auto _ : state) t.Step(1, 0.02);
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(AllocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FixedStepMatchIsland)->Unit(benchmark::kMicrosecond);

void BM_Raycast(benchmark::State& state) {
    TestEngine t;
    InstallPhysics(t.engine());
    Scene& s = t.Load(BuildIsland);
    // The world is stepped only here; during the timed loop nothing moves, so each ray meets the
    // same bodies.
    t.Step(10, 0.02);
    PhysicsWorld& w = s.Service<PhysicsWorld>();
    RaycastHit hit;
    float x = 0;
    for (auto _ : state) {
        // Sweeps the start sideways so that the rays do not all repeat one query: from -180 to 185
        // in steps of 7.3, then back to -180, 51 casts a lap.
        x = x > 180 ? -180 : x + 7.3f;
        benchmark::DoNotOptimize(w.Raycast({x, 1.5f, -190}, {0.1f, 0, 1}, hit, 400.0f));
    }
}
BENCHMARK(BM_Raycast)->Unit(benchmark::kMicrosecond);

void BM_OverlapSphere(benchmark::State& state) {
    TestEngine t;
    InstallPhysics(t.engine());
    Scene& s = t.Load(BuildIsland);
    t.Step(10, 0.02);
    PhysicsWorld& w = s.Service<PhysicsWorld>();
    std::vector<Collider*> found;
    // One vector serves all the queries, with room made ahead of the timing, so that small results
    // need not grow it.
    found.reserve(64);
    float x = 0;
    for (auto _ : state) {
        x = x > 180 ? -180 : x + 7.3f;
        // The centre moves along a slanted line, z being half of x: from (-180, -90) to (185,
        // 92.5), through both crowded and empty ground.
        benchmark::DoNotOptimize(w.OverlapSphere({x, 1, x * 0.5f}, 5.0f, found));
    }
}
BENCHMARK(BM_OverlapSphere)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
