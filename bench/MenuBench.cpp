// The menu drawn for real at 1280 x 720 through SDL's offscreen driver (llvmpipe without a GPU):
// a menu frame with the character turning, at the first-run quality and with shadows; and the
// time from PLAY to the first drawn frame of the match, with the navigation mesh cache warm.
#include <stdexcept>
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "content/Content.h"
#include "frontend/Menu.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiSystem.h"
#include "save/SaveKeys.h"
#include "tests/support/OffscreenEngine.h"

using namespace eng;

namespace {

struct DrawnGame {
    testsupport::OffscreenEngine r{1280, 720, [](Engine& e) {
                                       InstallInput(e);
                                       InstallUi(e);
                                       InstallAudio(e, true);
                                   }};
    std::filesystem::path cache =
        std::filesystem::temp_directory_path() / ("stormdrop-menu-bench-" + std::to_string(::getpid()));

    explicit DrawnGame(int quality) {
        if (!r.ok()) return;
        Engine& e = r.engine();
        InstallPhysics(e);
        InstallAnimation(e);
        InstallNavigation(e, cache);
        Set(e.prefs(), game::kTutorial, 1);
        Set(e.prefs(), game::kPlayerName, "Bench");
        Set(e.prefs(), game::kSettingsStored, 1);
        Set(e.prefs(), game::kQuality, quality);
        content::Install(e);
    }
    ~DrawnGame() {
        std::error_code ec;
        std::filesystem::remove_all(cache, ec);
    }
    void Frame() {
        r.engine().Frame(1.0 / 30.0);
        r.renderer().Finish();
    }
    game::Menu& menu() { return *r.engine().activeScene().Find("MenuCanvas")->GetComponent<game::Menu>(); }
};

void BM_MenuFrameDrawn(benchmark::State& state) {
    DrawnGame g(static_cast<int>(state.range(0)));
    if (!g.r.ok()) {
        state.SkipWithError(g.r.error().c_str());
        return;
    }
    if (!g.r.engine().scenes().LoadNow(0)) throw std::runtime_error("the scene did not load");
    // The preview turning under the keys, as a player looks the character over.
    g.r.engine().Service<Input>().PressKey(KeyCode::D);
    for (int i = 0; i < 30; ++i) g.Frame();
    for (auto _ : state) g.Frame();
    const RenderStats& s = g.r.renderer().stats();
    state.counters["drawCalls"] = s.drawCalls;
    state.counters["triangles"] = static_cast<double>(s.triangles);
    state.counters["quality"] = static_cast<double>(g.r.renderer().qualityLevel());
    state.SetLabel(g.r.renderer().deviceName());
}
BENCHMARK(BM_MenuFrameDrawn)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// From the press of PLAY to the end of the first drawn frame of the match.
void BM_PlayToFirstMatchFrame(benchmark::State& state) {
    DrawnGame g(2);
    if (!g.r.ok()) {
        state.SkipWithError(g.r.error().c_str());
        return;
    }
    Engine& e = g.r.engine();
    // One match first, so that its navigation mesh is in the cache.
    if (!e.scenes().LoadNow(1)) throw std::runtime_error("the scene did not load");
    g.Frame();
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!e.scenes().LoadNow(0)) throw std::runtime_error("the scene did not load");
        for (int i = 0; i < 10; ++i) g.Frame();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        g.menu().PlayGame();
        frames = 0;
        while (e.activeScene().buildIndex() != 1) {
            g.Frame();
            ++frames;
        }
        g.Frame();
        benchmark::DoNotOptimize(start);
    }
    state.counters["menuFrames"] = frames;
}
BENCHMARK(BM_PlayToFirstMatchFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
