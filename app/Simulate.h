#pragma once
// Whole matches played by themselves, headless and as fast as the machine allows: the human
// on autopilot, exact 1/30 s steps, no frame cap. Each worker has an engine of its own and
// plays its share of the matches one after another through the game's own restart; when its
// scene wakes, each match starts as the first one did, from its own seed (seed + its number),
// at game time zero and from the same store. So a seed names one match in a mode: played
// alone, first or later in a batch, under any number of jobs. This is how the game's balance
// is tuned and how its soak runs go.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace app {

struct SimulationPlan {
    uint64_t matches = 1;
    int mode = 0;
    // Match i plays with seed + i.
    uint64_t seed = 1;
    // Matches played at once, each on a thread of its own; 0: one per core.
    int jobs = 1;
    // Where the island's navigation mesh is kept between loads; empty: built at every load.
    std::filesystem::path navigationCache;
    // A match still running after this much game time is cut off (and counts as not over).
    double maxGameSeconds = 60.0 * 60.0;
};

struct MatchReport {
    uint64_t seed = 0;
    int mode = 0;
    uint64_t frames = 0;
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    bool over = false;
    // The team left standing (-1 when nobody is), and the name of its first combatant.
    int winnerTeam = -1;
    std::string winner;
    // 1 for a win; otherwise one more than the teams still standing when the human's team fell.
    int humanPlace = 0;
    int combatants = 0;
    // Eliminations by cause: each gun's kind, "storm", "fall" and "explosion" (barrels).
    std::map<std::string, int> eliminations;
    // Times a bot (or the autopilot) was found stuck and had to back off.
    int stuck = 0;
    // How the match went: combatants that ever held a gun, drinks drunk, combatants that ever
    // fought, and combatants caught outside the circle who made it back in alive.
    int armed = 0;
    int drinks = 0;
    int fought = 0;
    int escapedStorm = 0;
    // Combatants heading for the storm's centre that came well nearer to it.
    int madeForCentre = 0;
};

// The causes an elimination is counted under, in report order.
const std::vector<std::string>& EliminationCauses();

// Plays the plan; `done` hears of each match as it ends (from the worker threads, one at a
// time), in the order they end.
void Simulate(const SimulationPlan& plan, const std::function<void(const MatchReport&)>& done);

// A report as one line of JSON, and the closing line over all of them.
std::string ReportJson(const MatchReport& r);
std::string SummaryJson(const std::vector<MatchReport>& reports, double wallSeconds, int jobs);

// Simulate, printing the lines to `out`; 0 when every match reached game over.
int RunSimulation(const SimulationPlan& plan, std::ostream& out);

}  // namespace app
