// The cosmetic behaviours at scale: a frame of 100 character heads blinking and 100 glowing
// trims drifting through their colours (each trim its own material, the worst case), against
// the same objects standing still, with the allocations per frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "presentation/Blink.h"
#include "presentation/ColourDrift.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TestEngine.h"

namespace {

constexpr int kModels = 100;

void BM_AmbientFrame(benchmark::State& state) {
    const bool blink = state.range(0) & 1, glow = state.range(0) & 2;
    testsupport::TestEngine t;
    t.Load([&](eng::Scene& s) {
        for (int i = 0; i < kModels; ++i) {
            eng::GameObject& head = s.CreateObject("Head");
            eng::Transform* eyes[2];
            for (auto& e : eyes) e = &s.CreateObject("Eye", &head.transform()).transform();
            eng::GameObject& trim = s.CreateObject("Trim");
            trim.AddComponent<eng::MeshRenderer>(nullptr, std::make_shared<eng::Material>("Trim"));
            if (blink) {
                game::Blink& b = s.CreateObject("Blink", &head.transform()).AddComponent<game::Blink>();
                b.Eye = {eng::Ref<eng::Transform>{*eyes[0]}, eng::Ref<eng::Transform>{*eyes[1]}};
                b.EyeClosed = {eng::Vector3{85, 0, 0}, eng::Vector3{85, 0, 0}};
            }
            if (glow) {
                game::ColourDrift& p = trim.AddComponent<game::ColourDrift>();
                p.TheColors = {{1, 0.4f, 0.1f, 1}, {0.2f, 0.9f, 0.8f, 1}, {0.4f, 0.5f, 1, 1}};
                p.Speed = 0.5f;
            }
        }
    });
    t.Step(300);  // past the first blinks and colour changes
    const uint64_t before = testsupport::AllocationCount();
    for (auto _ : state) t.Step();
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(testsupport::AllocationCount() - before), benchmark::Counter::kAvgIterations);
}
// 0: the objects alone; 1: blinking; 2: glowing; 3: both.
BENCHMARK(BM_AmbientFrame)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
