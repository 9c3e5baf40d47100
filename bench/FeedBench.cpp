// What the kill feed, the plates and the coins cost a match frame, headless: the 20-combatant
// match as it is, and the same with a full feed (six rows and three banners), a plate over
// each of the 19 bots, all 20 coins spinning, or all three (the argument is a mask: 1 feed,
// 2 plates, 4 coins), with the allocations per frame once the texts are laid out.
#include <stdexcept>
#include <benchmark/benchmark.h>

#include "combatants/Player.h"
#include "content/match/MatchScene.h"
#include "loot/CoinPool.h"
#include "match/MatchParts.h"
#include "match/KillTab.h"
#include "match/PlayerStat.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "tests/support/AllocationCounter.h"
#include "content/Content.h"
#include "save/SaveKeys.h"
#include "tests/support/TestEngine.h"

namespace {

constexpr int kRows = 6;
constexpr int kBanners = 3;
// Rows go three seconds after they came: they are made again before then, between frames
// that are not measured.
constexpr int kFramesPerFeed = 60;

void FillFeed(game::MatchHud& hud, const game::Player& followed, const std::vector<game::Player*>& bots) {
    for (eng::Transform* holder : {hud.Feed(), hud.Banners()})
        for (eng::Transform* row : holder->children()) hud.scene().Destroy(row->gameObject());
    const eng::Sprite none;
    for (int i = 0; i < kRows; ++i) {
        const std::string& victim = bots[static_cast<size_t>(i) % bots.size()]->name();
        if (i % 3 == 0) hud.AddFeedRow("Lost in storm", victim, game::KillTab::kStormCause, none, 0);
        if (i % 3 == 1) hud.AddFeedRow("Suicide", victim, game::KillTab::kFallCause, none, game::KillTab::kSelfTeam);
        if (i % 3 == 2) hud.AddFeedRow(followed.name(), victim, 1, none, followed.Team);
    }
    for (int i = 0; i < kBanners; ++i) hud.AddBanner(followed.name(), bots[static_cast<size_t>(i)]->name(), 1);
}

void BM_FeedFrame(benchmark::State& state) {
    const bool feed = (state.range(0) & 1) != 0;
    const bool plates = (state.range(0) & 2) != 0;
    const bool coins = (state.range(0) & 4) != 0;
    testsupport::TestEngine t(5);
    Set(t.prefs(), game::kTutorial, 1);
    Set(t.prefs(), game::kPlayerName, "Bench");
    content::InstallServices(t.engine());
    t.engine().scenes().Register(-1, "bench-feed", eng::SceneBuilder([](eng::Scene& s) {
                                     return content::BuildMatch(s, {20});
                                 }));
    if (!t.engine().scenes().LoadNow("bench-feed")) throw std::runtime_error("the scene did not load");
    const game::MatchParts parts = game::FindMatchParts(t.scene());
    game::MatchFlow& match = *parts.flow;
    game::MatchHud& hud = *parts.hud;
    const game::Roster& roster = *parts.roster;
    t.Step();
    match.StartMatch();
    for (int i = 0; i < 800; ++i) t.Step();  // everyone lands; pods and clouds go away
    std::vector<game::Player*> bots;
    for (const eng::Ref<game::Player>& p : match.Roster())
        if (p && p->IsNpc) bots.push_back(p.Get());
    if (plates) {
        // A plate over every bot, as the allies of a squad have them.
        for (game::Player* b : bots)
            if (game::PlayerStat* stat = hud.AddAllyPlate(*b)) stat->UpdateDetails(*b, roster.PlayerTeam(), b->Team);
    }
    if (coins) {
        // Every coin lying around the player, out of its reach.
        game::CoinPool& pool = *match.GetComponent<game::CoinPool>();
        const eng::Vector3 me = match.Followed()->transform().position();
        for (int i = 0; i < 20; ++i)
            if (eng::GameObject* coin = pool.GetCoins(&match.Followed()->transform())) {
                coin->transform().SetPosition(me + eng::Vector3(-9.5f + i, 0, 4 + (i % 3)));
                coin->SetActive(true);
            }
    }
    if (feed) FillFeed(hud, *match.Followed(), bots);
    for (int i = 0; i < 30; ++i) t.Step();  // every text laid out once
    uint64_t allocs = 0;
    int frames = 0;
    for (auto _ : state) {
        if (feed && ++frames % kFramesPerFeed == 0) {
            state.PauseTiming();
            FillFeed(hud, *match.Followed(), bots);
            t.Step();
            state.ResumeTiming();
        }
        const uint64_t before = testsupport::AllocationCount();
        t.Step();
        allocs += testsupport::AllocationCount() - before;
    }
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
    state.counters["plates"] = static_cast<double>(plates ? bots.size() : 0);
    state.counters["rows"] = static_cast<double>(hud.Feed()->children().size() + hud.Banners()->children().size());
}
BENCHMARK(BM_FeedFrame)->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Arg(7)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
