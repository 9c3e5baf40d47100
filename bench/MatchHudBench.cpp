// A match frame drawn for real at 1280 x 720 through SDL's offscreen driver (llvmpipe without
// a GPU): the human landed and walking in a solo match of twenty, the HUD and the map up; and
// the cost of painting the map's marks.
#include <stdexcept>
#include <benchmark/benchmark.h>

#include "combatants/Player.h"
#include "content/Content.h"
#include "content/match/Minimap.h"
#include "match/MatchParts.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/app/Application.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiSystem.h"
#include "presentation/MCamera.h"
#include "content/Content.h"
#include "save/SaveKeys.h"
#include "tests/support/OffscreenEngine.h"
#include "tests/support/TestEngine.h"

using namespace eng;

namespace {

void BM_MatchFrameDrawn(benchmark::State& state) {
    testsupport::OffscreenEngine r(1280, 720, [](Engine& e) {
        InstallApplication(e, false);
        InstallInput(e);
        InstallUi(e);
        InstallAudio(e, true);
    });
    if (!r.ok()) {
        state.SkipWithError(r.error().c_str());
        return;
    }
    Engine& e = r.engine();
    InstallPhysics(e);
    InstallAnimation(e);
    InstallNavigation(e, {});
    Set(e.prefs(), game::kTutorial, 1);
    Set(e.prefs(), game::kGameMode, 0);
    content::Install(e);
    if (!e.scenes().LoadNow(1)) throw std::runtime_error("the scene did not load");
    r.renderer().SetQualityLevel(3, true);
    game::MatchFlow& match = *e.activeScene().FindWithTag("GameController")->GetComponent<game::MatchFlow>();
    r.Step();
    match.CameraRig()->StartGame();  // straight to the drop: the lobby is not what is measured
    for (int i = 0; i < 30 * 30 && !(match.Followed() && match.Followed()->Landed); ++i) r.Step();
    r.Step(160);  // the pod gone, the map drawn
    Input& input = e.Service<Input>();
    input.MoveMouse({900, 300});
    input.PressKey(KeyCode::D);
    auto frame = [&] {
        e.Frame(1.0 / 30.0);
        r.renderer().Finish();
    };
    for (int i = 0; i < 30; ++i) frame();
    for (auto _ : state) frame();
    const RenderStats& s = r.renderer().stats();
    state.counters["drawCalls"] = s.drawCalls;
    state.counters["triangles"] = static_cast<double>(s.triangles);
    state.SetLabel(r.renderer().deviceName());
}
BENCHMARK(BM_MatchFrameDrawn)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// One painting of the map's marks over the island (done a few times a second, never each frame).
void BM_MinimapRepaint(benchmark::State& state) {
    testsupport::TestEngine t(3);
    Set(t.prefs(), game::kTutorial, 1);
    Set(t.prefs(), game::kGameMode, 2);
    content::InstallServices(t.engine());
    if (!t.engine().scenes().LoadNow(1)) throw std::runtime_error("the scene did not load");
    game::MatchFlow& match = *t.scene().FindWithTag("GameController")->GetComponent<game::MatchFlow>();
    for (int i = 0; i < 30 * 90 && !(match.Followed() && match.Followed()->Landed); ++i) t.Step();
    t.Step(30);
    content::Minimap& map = *t.scene().Find("InGameUI")->GetComponent<content::Minimap>();
    for (auto _ : state) map.Repaint();
}
BENCHMARK(BM_MinimapRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
