// What the house ads cost: painting one poster's backdrop (done once per poster, the first time
// an ad is shown), and a frame of the firing range headless with and without a rewarded video
// counting down over it (argument 1: the poster is up).
#include <benchmark/benchmark.h>

#include "content/Content.h"
#include "content/ads/HouseCreatives.h"
#include "match/MatchParts.h"
#include "platform/ads/Advertising.h"
#include "platform/ads/HouseAdNetwork.h"
#include "save/SaveKeys.h"
#include "services/GAds.h"
#include "tests/support/TestEngine.h"

namespace {

void BM_PaintPosterBackdrop(benchmark::State& state) {
    for (auto _ : state) {
        auto texture = content::PaintHouseBackdrop({1.0f, 0.6f, 0.2f, 1.0f}, 480, 270);
        benchmark::DoNotOptimize(texture->width());
    }
}
BENCHMARK(BM_PaintPosterBackdrop)->Unit(benchmark::kMillisecond);

void BM_RangeFrame(benchmark::State& state) {
    testsupport::TestEngine t(5);
    Set(t.prefs(), game::kTutorial, 1);
    content::InstallServices(t.engine());
    if (!content::StartScene(t.engine(), "range")) {
        state.SkipWithError("no range scene");
        return;
    }
    auto* match = t.scene().FindWithTag("GameController")->GetComponent<game::MatchFlow>();
    eng::HouseAdNetwork& house = *t.engine().Service<eng::Advertising>().house();
    t.Step();
    match->StartMatch();
    t.StepSeconds(4.0);
    const bool poster = state.range(0) == 1;
    int frames = 0;
    for (auto _ : state) {
        // A fresh video before the last one runs out, between frames that are not measured.
        if (poster && (!house.showing() || house.showing()->remaining() < 1.0)) {
            state.PauseTiming();
            if (house.showing()) house.Skip();
            t.Step();
            match->GetComponent<game::GAds>()->ShowRewardedVideo();
            if (!house.showing()) match->GetComponent<game::GAds>()->DoubleCoins();
            t.Step();
            state.ResumeTiming();
        }
        t.Step();
        ++frames;
    }
    state.counters["poster"] = house.showing() ? 1 : 0;
}
BENCHMARK(BM_RangeFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
