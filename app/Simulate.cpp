#include "app/Simulate.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "combatants/Player.h"
#include "content/Content.h"
#include "content/GameAssets.h"
#include "content/weapons/WeaponKinds.h"
#include "match/MatchParts.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/prefs/PrefStore.h"
#include "save/SaveKeys.h"
#include "storm/StormCircle.h"

namespace app {

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kStep = 1.0 / 30.0;
// The game-over screen is watched this long before the match is restarted, as a player would.
constexpr int kGameOverFrames = 90;
// A restart that has not brought the new match up by then (wall-clock seconds: the frames
// run unthrottled while the island's mesh builds on its worker) has failed.
constexpr double kRestartSeconds = 60.0;

// A combatant heading for the storm's centre that has come this much nearer to it made for it.
constexpr float kTowardCentre = 20.0f;

// The report name of a gun kind: its icon's name without the "weapon_" prefix.
std::string CauseName(const char* icon) {
    std::string s = icon;
    const std::string prefix = "weapon_";
    return s.rfind(prefix, 0) == 0 ? s.substr(prefix.size()) : s;
}

// Reads one match as it plays: who has fallen to what (it hears of every elimination), and
// where the human's team placed.
class MatchWatch {
public:
    MatchWatch(const content::GameAssets& assets, game::MatchFlow& match) : match_(match), matchRef_(match) {
        for (const content::WeaponKind& k : content::kWeaponKinds)
            if (!k.consumable) icons_.push_back({assets.Icon(k.icon), CauseName(k.icon)});
        for (const std::string& c : EliminationCauses()) report.eliminations[c] = 0;
        subscription_ = match.Eliminations().Subscribe([this](const game::Elimination& e) { Eliminated(e); });
    }
    ~MatchWatch() {
        if (game::MatchFlow* match = matchRef_.Get()) match->Eliminations().Unsubscribe(subscription_);
    }
    MatchWatch(const MatchWatch&) = delete;
    MatchWatch& operator=(const MatchWatch&) = delete;

    MatchReport report;

    void Frame() {
        for (const eng::Ref<game::Player>& p : match_.Roster())
            if (p && std::find(seen_.begin(), seen_.end(), p) == seen_.end()) {
                seen_.push_back(p);
                life_.push_back({});
            }
        for (size_t i = 0; i < seen_.size(); ++i) {
            game::Player* p = seen_[i].Get();
            if (!p) continue;
            Life& l = life_[i];
            if (l.out) continue;
            if (!l.armed && p->TotalWeapons > 0) {
                l.armed = true;
                ++report.armed;
            }
            if (!l.fought && p->Priority == game::Player::kFight) {
                l.fought = true;
                ++report.fought;
            }
            // Health and shield only rise by drinking.
            if (p->Shield > l.shield + 0.01f || p->Health > l.health + 0.01f) ++report.drinks;
            l.shield = p->Shield;
            l.health = p->Health;
            if (p->Landed && p->Priority == game::Player::kStormCentre && match_.Storm() && match_.Storm()->MovingCircle) {
                const float d = glm::distance(p->transform().position(), match_.Storm()->MovingCircle->position());
                if (l.centreFrom < 0.0f) l.centreFrom = d;
                if (!l.madeForCentre && d < l.centreFrom - kTowardCentre) {
                    l.madeForCentre = true;
                    ++report.madeForCentre;
                }
            }
            if (p->Landed && p->OutsideCirlce) l.caught = true;
            if (l.caught && !l.escaped && !p->OutsideCirlce) {
                l.escaped = true;
                ++report.escapedStorm;
            }
        }
        if (report.humanPlace == 0 && human() && !seen_.empty()) {
            const int team = human()->Team;
            bool teamStanding = false;
            std::set<int> teams;
            for (const eng::Ref<game::Player>& p : match_.Roster())
                if (p) {
                    teams.insert(p->Team);
                    teamStanding |= p->Team == team;
                }
            if (!teamStanding) report.humanPlace = static_cast<int>(teams.size()) + 1;
        }
    }

    void Finish() {
        report.over = match_.Over();
        report.combatants = static_cast<int>(seen_.size());
        if (!match_.Roster().empty() && match_.Roster().front()) {
            report.winnerTeam = match_.Roster().front()->Team;
            report.winner = match_.Roster().front()->name();
        }
        if (report.humanPlace == 0 && report.over) report.humanPlace = 1;
        report.stuck = 0;
        for (const eng::Ref<game::Player>& p : seen_)
            if (p) report.stuck += p->StuckEvents;
    }

private:
    const game::Player* human() const {
        for (const eng::Ref<game::Player>& p : seen_)
            if (p && !p->IsNpc) return p.Get();
        return nullptr;
    }

    void Eliminated(const game::Elimination& e) {
        ++report.eliminations[Cause(e)];
        for (size_t i = 0; i < seen_.size(); ++i)
            if (seen_[i] == e.eliminated) life_[i].out = true;
    }

    std::string Cause(const game::Elimination& e) const {
        if (e.cause == game::EliminationCause::Storm) return "storm";
        if (e.cause == game::EliminationCause::Fall) return "fall";
        if (e.cause == game::EliminationCause::Weapon)
            for (const auto& [icon, name] : icons_)
                if (icon == e.weaponIcon) return name;
        // A blast, or a weapon whose icon is no gun's: a barrel's.
        return "explosion";
    }

    game::MatchFlow& match_;
    eng::Ref<game::MatchFlow> matchRef_;
    int subscription_ = 0;
    std::vector<std::pair<eng::Sprite, std::string>> icons_;
    // The flags go from false to true and never back, so a combatant is counted at most once for
    // each. A `centreFrom` below 0 means no distance taken yet; the shield and health defaults are
    // what the first frame is compared with.
    struct Life {
        bool out = false, armed = false, fought = false, caught = false, escaped = false, madeForCentre = false;
        float centreFrom = -1.0f;
        float shield = 0.0f, health = 100.0f;
    };
    std::vector<eng::Ref<game::Player>> seen_;
    std::vector<Life> life_;
};

// One worker: an engine of its own, headless, with an in-memory store that says the tutorial
// is done and which mode to play, so nothing of the player's own save is touched.
class Worker {
public:
    Worker(const SimulationPlan& plan) : plan_(plan) {
        eng::EngineConfig config;
        config.seed = plan.seed;
        config.prefs = eng::PrefStore::InMemory();
        config.headless = true;
        config.watched = false;
        engine_ = std::make_unique<eng::Engine>(std::move(config));
        eng::Engine& e = *engine_;
        Set(e.prefs(), game::kTutorial, 1);
        Set(e.prefs(), game::kGameMode, plan.mode);
        Set(e.prefs(), game::kPlayerName, "Autopilot");
        content::ServiceOptions services;
        services.navigationCache = plan.navigationCache;
        services.game.autopilot = true;
        services.game.sayGameOver = false;  // the report says it, as JSON
        content::InstallServices(e, services);
        content::StoreModeName(e.prefs());
        // Every match starts from its own seed the moment its scene wakes, whatever the
        // frames before (the last match's game-over screen) drew from the generator.
        e.AddSceneWake([this](eng::Scene&) { engine_->random().InitState(nextSeed_); });
        assets_ = &content::InstallGameAssets(e);
    }

    MatchReport Play(uint64_t seed) {
        eng::Engine& e = *engine_;
        nextSeed_ = seed;
        const auto start = Clock::now();
        if (!StartMatch()) {
            MatchReport failed;
            failed.seed = seed;
            failed.mode = plan_.mode;
            return failed;
        }
        game::MatchFlow& match = Flow();
        MatchWatch watch(*assets_, match);
        const uint64_t maxFrames = static_cast<uint64_t>(plan_.maxGameSeconds / kStep);
        uint64_t frames = 0;
        while (!match.Over() && frames < maxFrames) {
            e.Frame(kStep);
            ++frames;
            watch.Frame();
        }
        watch.Finish();
        MatchReport r = watch.report;
        r.seed = seed;
        r.mode = plan_.mode;
        r.frames = frames;
        r.gameSeconds = e.time().timeSinceLevelLoad();
        r.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
        // The game-over screen, then (at the next match) the restart from it.
        for (int i = 0; i < kGameOverFrames && r.over; ++i) e.Frame(kStep);
        return r;
    }

private:
    game::MatchFlow& Flow() {
        return *engine_->activeScene().FindWithTag("GameController")->GetComponent<game::MatchFlow>();
    }

    bool StartMatch() {
        eng::Engine& e = *engine_;
        if (!started_) {
            started_ = true;
            return e.scenes().LoadNow(1);
        }
        // The game's own restart: the match loads again in the background behind its bar.
        const eng::Scene* old = &e.activeScene();
        Flow().RestartGame();
        // The clock stands still while the load runs: how many frames it takes depends on the
        // machine, and a match that starts at another game time plays differently.
        const auto start = Clock::now();
        while (&e.activeScene() == old && std::chrono::duration<double>(Clock::now() - start).count() < kRestartSeconds)
            e.Frame(0.0);
        return &e.activeScene() != old;
    }

    const SimulationPlan& plan_;
    std::unique_ptr<eng::Engine> engine_;
    const content::GameAssets* assets_ = nullptr;
    uint64_t nextSeed_ = 1;
    bool started_ = false;
};

void AppendString(std::ostringstream& s, const std::string& v) {
    s << '"';
    for (char c : v) {
        if (c == '"' || c == '\\') {
            s << '\\' << c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            s << buf;
        } else {
            s << c;
        }
    }
    s << '"';
}

// Goes by the cause list, not the map, so that the keys come in the same order in every line; a
// cause without an entry is written as 0.
void AppendCounts(std::ostringstream& s, const std::map<std::string, int>& counts) {
    s << '{';
    bool first = true;
    for (const std::string& c : EliminationCauses()) {
        auto it = counts.find(c);
        s << (first ? "" : ",") << '"' << c << "\":" << (it == counts.end() ? 0 : it->second);
        first = false;
    }
    s << '}';
}

}  // namespace

const std::vector<std::string>& EliminationCauses() {
    // A local static is initialised once even when several workers ask at the same time.
    static const std::vector<std::string> causes = [] {
        std::vector<std::string> out;
        for (const content::WeaponKind& k : content::kWeaponKinds)
            if (!k.consumable) out.push_back(CauseName(k.icon));
        for (const char* c : {"explosion", "storm", "fall"}) out.push_back(c);
        return out;
    }();
    return causes;
}

void Simulate(const SimulationPlan& plan, const std::function<void(const MatchReport&)>& done) {
    // Never more threads than matches, and at least one, as hardware_concurrency may return 0. 8
    // jobs for 3 matches become 3.
    const int jobs = std::max(1, std::min<int>(plan.jobs > 0 ? plan.jobs : static_cast<int>(std::thread::hardware_concurrency()),
                                               static_cast<int>(plan.matches)));
    std::mutex reporting;
    // Worker j plays matches j, j + jobs, ...: the same plan plays the same matches again.
    auto work = [&](int j) {
        Worker worker(plan);
        // With 3 jobs and 7 matches, worker 0 plays 0, 3 and 6, worker 1 plays 1 and 4, and worker
        // 2 plays 2 and 5. Only the callback runs under the lock, so the matches themselves go on
        // in parallel.
        for (uint64_t i = static_cast<uint64_t>(j); i < plan.matches; i += static_cast<uint64_t>(jobs)) {
            const MatchReport r = worker.Play(plan.seed + i);
            std::lock_guard<std::mutex> lock(reporting);
            done(r);
        }
    };
    std::vector<std::thread> threads;
    for (int j = 1; j < jobs; ++j) threads.emplace_back(work, j);
    // The calling thread is worker 0. The lambda refers to locals of this function, so the other
    // threads must be joined before it returns.
    work(0);
    for (std::thread& t : threads) t.join();
}

std::string ReportJson(const MatchReport& r) {
    std::ostringstream s;
    s.precision(6);
    s << "{\"seed\":" << r.seed << ",\"mode\":" << r.mode << ",\"frames\":" << r.frames
      << ",\"game_seconds\":" << r.gameSeconds << ",\"wall_seconds\":" << r.wallSeconds
      << ",\"over\":" << (r.over ? "true" : "false") << ",\"winner_team\":" << r.winnerTeam << ",\"winner\":";
    AppendString(s, r.winner);
    s << ",\"human_place\":" << r.humanPlace << ",\"combatants\":" << r.combatants << ",\"stuck\":" << r.stuck
      << ",\"armed\":" << r.armed << ",\"drinks\":" << r.drinks << ",\"fought\":" << r.fought
      << ",\"made_for_centre\":" << r.madeForCentre << ",\"escaped_storm\":" << r.escapedStorm
      << ",\"eliminations\":";
    AppendCounts(s, r.eliminations);
    s << '}';
    return s.str();
}

std::string SummaryJson(const std::vector<MatchReport>& reports, double wallSeconds, int jobs) {
    std::vector<double> lengths;
    std::map<std::string, int> causes;
    int over = 0, wins = 0, stuck = 0;
    double gameSeconds = 0.0, matchWall = 0.0;
    for (const MatchReport& r : reports) {
        lengths.push_back(r.gameSeconds);
        over += r.over ? 1 : 0;
        wins += r.humanPlace == 1 ? 1 : 0;
        stuck += r.stuck;
        gameSeconds += r.gameSeconds;
        // Each match's own time is summed, so the speed is that of one worker: two matches of 600
        // game seconds taking 10 s side by side give 1200 / 20 = 60, not 120.
        matchWall += r.wallSeconds;
        for (const auto& [cause, n] : r.eliminations) causes[cause] += n;
    }
    std::sort(lengths.begin(), lengths.end());
    const size_t n = lengths.size();
    // Needs the sorted list: 100, 200, 300 and 500 give 250, the mean of the middle two.
    const double median = n == 0 ? 0.0 : n % 2 ? lengths[n / 2] : 0.5 * (lengths[n / 2 - 1] + lengths[n / 2]);
    std::ostringstream s;
    s.precision(6);
    s << "{\"summary\":true,\"matches\":" << n << ",\"over\":" << over << ",\"mode\":"
      << (reports.empty() ? 0 : reports.front().mode) << ",\"jobs\":" << jobs << ",\"median_game_seconds\":" << median
      << ",\"min_game_seconds\":" << (n ? lengths.front() : 0.0) << ",\"max_game_seconds\":" << (n ? lengths.back() : 0.0)
      << ",\"human_wins\":" << wins << ",\"stuck_per_match\":" << (n ? static_cast<double>(stuck) / n : 0.0)
      << ",\"game_seconds_per_wall_second\":" << (matchWall > 0 ? gameSeconds / matchWall : 0.0)
      << ",\"wall_seconds\":" << wallSeconds << ",\"eliminations\":";
    AppendCounts(s, causes);
    s << '}';
    return s.str();
}

int RunSimulation(const SimulationPlan& plan, std::ostream& out) {
    const auto start = Clock::now();
    std::vector<MatchReport> reports;
    Simulate(plan, [&](const MatchReport& r) {
        // Needs no lock: Simulate makes these calls one at a time and has joined its threads
        // before the reports are read below.
        reports.push_back(r);
        out << ReportJson(r) << std::endl;
    });
    const int jobs = plan.jobs > 0 ? plan.jobs : static_cast<int>(std::thread::hardware_concurrency());
    out << SummaryJson(reports, std::chrono::duration<double>(Clock::now() - start).count(), jobs) << std::endl;
    // A match that failed to start or was cut off has `over` false and makes the result 1. all_of
    // is true for an empty list, hence the count beside it.
    const bool allOver = std::all_of(reports.begin(), reports.end(), [](const MatchReport& r) { return r.over; });
    return allOver && reports.size() == plan.matches ? 0 : 1;
}

}  // namespace app
