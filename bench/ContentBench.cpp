// Start-up costs of the content made by code: the icon atlas, every sound, the island layout.
// These run once when the game starts (or a match loads), so the figure to watch is the total.
#include <benchmark/benchmark.h>

#include "content/art/IconAtlas.h"
#include "content/audio/Sounds.h"
#include "content/island/IslandLayout.h"

namespace {

void BM_BuildIconAtlas(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(content::BuildIconAtlas());
}
BENCHMARK(BM_BuildIconAtlas)->Unit(benchmark::kMillisecond);

void BM_SynthesiseAllSounds(benchmark::State& state) {
    size_t samples = 0;
    for (auto _ : state) {
        samples = 0;
        for (const auto& def : content::Sounds()) samples += def.make(1).size();
    }
    state.counters["seconds of audio"] = static_cast<double>(samples) / content::kSampleRate;
}
BENCHMARK(BM_SynthesiseAllSounds)->Unit(benchmark::kMillisecond);

void BM_BuildIsland(benchmark::State& state) {
    size_t props = 0;
    for (auto _ : state) props = content::BuildIsland(1).props.size();
    state.counters["props"] = static_cast<double>(props);
}
BENCHMARK(BM_BuildIsland)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
