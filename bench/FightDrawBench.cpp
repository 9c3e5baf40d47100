// A fight drawn for real at 1280 x 720 through SDL's offscreen driver (llvmpipe without a GPU):
// the firing range with every combatant holding an assault rifle and firing as fast as it can,
// tracers, impacts and damage numbers in view.
#include <benchmark/benchmark.h>

#include <functional>

#include "combatants/Player.h"
#include "content/Content.h"
#include "match/MatchParts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Renderer.h"
#include "save/SaveKeys.h"
#include "tests/support/OffscreenEngine.h"
#include "weapons/Weapon.h"

using namespace eng;

namespace {

void BM_FightFrameDrawn(benchmark::State& state) {
    testsupport::OffscreenEngine r(1280, 720, [](Engine& e) { content::InstallServicesBeforeRenderer(e, false); });
    if (!r.ok()) {
        state.SkipWithError(r.error().c_str());
        return;
    }
    Engine& e = r.engine();
    content::InstallServicesAfterRenderer(e, {});
    Set(e.prefs(), game::kTutorial, 1);
    if (!e.scenes().LoadNow("range")) {
        state.SkipWithError("the scene did not load");
        return;
    }
    r.renderer().SetQualityLevel(3, true);
    r.Step(300);  // down, the range laid out
    game::MatchFlow& match = *e.activeScene().FindWithTag("GameController")->GetComponent<game::MatchFlow>();
    std::vector<game::Player*> shooters;
    for (const Ref<game::Player>& p : match.Roster()) {
        GameObject& gun = e.activeScene().Instantiate(*match.GetComponent<game::LootScatter>()->WeaponKinds()[1], p->transform().position(), Quaternion{1, 0, 0, 0});
        game::Weapon& w = *gun.GetComponent<game::Weapon>();
        w.Engage(*p->WeaponHolder);
        w.MaxBullets = w.Bullets = 1 << 30;
        shooters.push_back(p.Get());
    }
    // The human fires downrange; the bots fire back at it.
    for (game::Player* p : shooters)
        if (p->IsNpc) p->transform().LookAt(match.Followed()->transform().position());
    auto frame = [&] {
        for (game::Player* p : shooters) p->Shoot();
        e.Frame(1.0 / 30.0);
        r.renderer().Finish();
    };
    for (int i = 0; i < 30; ++i) frame();
    for (auto _ : state) frame();
    const RenderStats& s = r.renderer().stats();
    state.counters["drawCalls"] = s.drawCalls;
    state.counters["triangles"] = static_cast<double>(s.triangles);
    state.counters["firing"] = static_cast<double>(shooters.size());
    state.SetLabel(r.renderer().deviceName());
}
BENCHMARK(BM_FightFrameDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
