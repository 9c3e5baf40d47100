// Costs of the object model, routines and the save store.
// Every benchmark reports "allocs/iter": heap allocations per iteration, counted by the hook.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <sstream>

#include "tests/support/AllocationCounter.h"
#include "tests/support/TestEngine.h"

using namespace eng;
using testsupport::AllocationCount;
using testsupport::TestEngine;

namespace {

// The update hands its own pointer to DoNotOptimize so that the body isn't empty to the optimiser.
// What remains to measure is the cost of reaching it.
class Empty : public Behaviour {
public:
    void Update() override { benchmark::DoNotOptimize(this); }
};

class Waiter : public Behaviour {
public:
    // Suspends once and ends when resumed on a later frame, so a started routine stays alive until
    // the engine steps or it is stopped.
    Routine Wait() { co_await NextFrame{}; }
};

// Takes the count read just before the timed loop and averages the growth over the iterations.
// Allocations made while timing is paused are in the difference too.
void ReportAllocs(benchmark::State& state, uint64_t before) {
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(AllocationCount() - before), benchmark::Counter::kAvgIterations);
}

void BM_FrameOf10kEmptyUpdates(benchmark::State& state) {
    TestEngine t;
    t.Load([](Scene& s) {
        for (int i = 0; i < 10000; ++i) s.CreateObject("b").AddComponent<Empty>();
    });
    t.Step(10);
    uint64_t before = AllocationCount();
    for (auto _ : state) t.Step();
    ReportAllocs(state, before);
}
BENCHMARK(BM_FrameOf10kEmptyUpdates)->Unit(benchmark::kMicrosecond);

// The root and its nine parts make the ten objects; only the parts carry a behaviour. No frame is
// stepped inside the loop.
void BM_InstantiateAndDestroy10ObjectTemplate(benchmark::State& state) {
    TestEngine t;
    Scene& s = t.Load();
    Template tpl{"crate", [](GameObject& root) {
                     for (int i = 0; i < 9; ++i) {
                         GameObject& c = root.scene().CreateObject("part", &root.transform());
                         c.transform().SetLocalPosition({0, float(i), 0});
                         c.AddComponent<Empty>();
                     }
                 }};
    uint64_t before = AllocationCount();
    for (auto _ : state) {
        GameObject& go = s.Instantiate(tpl, {1, 2, 3}, Quaternion{1, 0, 0, 0});
        s.Destroy(go);
        // Destroy leaves the removal for later, and no frame runs here to carry it out, so it is
        // done by hand. Without this the crates of earlier iterations would pile up and their
        // removal would go unmeasured.
        s.ProcessDestroys();
    }
    ReportAllocs(state, before);
}
BENCHMARK(BM_InstantiateAndDestroy10ObjectTemplate)->Unit(benchmark::kMicrosecond);

void BM_StoreCommitOneKey(benchmark::State& state) {
    char tmpl[] = "/tmp/stormdrop-bench-XXXXXX";
    // mkdtemp writes the directory's name over the X's, which is why the template is a writable
    // array and not a string literal.
    std::filesystem::path dir = mkdtemp(tmpl);
    std::ostringstream msg;
    auto store = PrefStore::Open(dir, msg);
    int v = 0;
    for (auto _ : state) {
        // The value rises each time, so every commit has a change to write.
        store->SetInt("TotalMoney", ++v);
        benchmark::DoNotOptimize(store->Commit());
    }
    // The store goes before its directory, so that its files are no longer in use when they are
    // deleted.
    store.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StoreCommitOneKey)->Unit(benchmark::kMicrosecond);

// A frame's commit while another program holds the file's write lock: the keys stay pending
// and the frame goes on.
void BM_StoreCommitWhileTheFileIsBusy(benchmark::State& state) {
    char tmpl[] = "/tmp/stormdrop-bench-XXXXXX";
    std::filesystem::path dir = mkdtemp(tmpl);
    std::ostringstream msg;
    auto store = PrefStore::Open(dir, msg);
    sqlite3* other = nullptr;
    sqlite3_open((dir / "prefs.sqlite3").c_str(), &other);
    // IMMEDIATE takes the write lock at once; a plain BEGIN would take none until its first write,
    // and the commits below would meet no lock.
    sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    int v = 0;
    for (auto _ : state) {
        store->SetInt("TotalMoney", ++v);
        benchmark::DoNotOptimize(store->Commit());
    }
    // The lock is given up before the store is destroyed and the directory removed.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    store.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StoreCommitWhileTheFileIsBusy)->Unit(benchmark::kMicrosecond);

void BM_StartRoutine(benchmark::State& state) {
    TestEngine t;
    Scene& s = t.Load();
    auto& w = s.CreateObject("w").AddComponent<Waiter>();
    // Warm the frame pool and the routine list.
    for (int i = 0; i < 64; ++i) w.StartCoroutine(w.Wait());
    // Drops the 64 warm-up routines, and the step after it lets the engine run a frame before the
    // count is read.
    w.StopAllCoroutines();
    t.Step();
    uint64_t before = AllocationCount();
    int n = 0;
    for (auto _ : state) {
        w.StartCoroutine(w.Wait());
        // At most 32 routines wait at a time, half of the 64 started in the warm-up, so the loop
        // stays within what was already reached. The step is outside the timing, but its
        // allocations still count.
        if (++n == 32) {  // let the routines finish now and then, as a game would
            state.PauseTiming();
            t.Step();
            n = 0;
            state.ResumeTiming();
        }
    }
    ReportAllocs(state, before);
}
BENCHMARK(BM_StartRoutine)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
