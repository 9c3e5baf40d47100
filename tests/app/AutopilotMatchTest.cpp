// Whole matches of the real match scene played by themselves, headless: the human on autopilot,
// the bots with their own brains, the game's own restart between matches.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <thread>

#include "app/Simulate.h"

namespace {

std::vector<app::MatchReport> Play(uint64_t matches, int mode, uint64_t seed) {
    app::SimulationPlan plan;
    plan.matches = matches;
    plan.mode = mode;
    plan.seed = seed;
    plan.jobs = 1;
    std::vector<app::MatchReport> out;
    app::Simulate(plan, [&](const app::MatchReport& r) { out.push_back(r); });
    return out;
}

int ByGuns(const app::MatchReport& r) {
    int n = 0;
    for (const auto& [cause, count] : r.eliminations)
        if (cause != "storm" && cause != "fall") n += count;
    return n;
}

TEST(Autopilot, ASoloMatchOfTwentyIsFoughtOutAndPlaysTheSameAgain) {
    // Two matches one after the other through the game's restart, twice: the same plan plays
    // the same matches.
    std::vector<app::MatchReport> first, again;
    std::thread other([&] { again = Play(2, 0, 21); });
    first = Play(2, 0, 21);
    other.join();
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(again.size(), 2u);

    for (const app::MatchReport& r : first) {
        SCOPED_TRACE(r.seed);
        EXPECT_TRUE(r.over);
        EXPECT_EQ(r.combatants, 20);
        EXPECT_GE(r.winnerTeam, 0);
        EXPECT_GE(r.humanPlace, 1);
        EXPECT_LE(r.humanPlace, 20);
        // Bots arm themselves, fight, drink and make for the safe zone's centre; guns do most
        // of the eliminating.
        EXPECT_GE(r.armed, 12);
        EXPECT_GE(r.fought, 8);
        EXPECT_GE(r.drinks, 1);
        EXPECT_GE(r.madeForCentre, 5);
        EXPECT_GT(ByGuns(r), r.eliminations.at("storm") + r.eliminations.at("fall"));
        // The storm's table runs about nine and a half minutes.
        EXPECT_LT(r.gameSeconds, 11 * 60.0);
    }
    for (size_t i = 0; i < 2; ++i) {
        const app::MatchReport& a = first[i];
        const app::MatchReport& b = again[i];
        EXPECT_EQ(a.seed, b.seed);
        EXPECT_EQ(a.frames, b.frames);
        EXPECT_EQ(a.winner, b.winner);
        EXPECT_EQ(a.humanPlace, b.humanPlace);
        EXPECT_EQ(a.eliminations, b.eliminations);
    }
}

TEST(Autopilot, ASeedPlaysTheSameMatchAloneOrAnywhereInABatch) {
    // Cut short at a minute and a half, when the fighting has begun and a match started on a
    // clock that ran on from the matches before has already gone its own way. Each match's
    // line, but for its wall-clock time, by seed.
    auto lines = [](uint64_t matches, uint64_t seed, int jobs) {
        app::SimulationPlan plan;
        plan.matches = matches;
        plan.seed = seed;
        plan.jobs = jobs;
        plan.maxGameSeconds = 90.0;
        std::map<uint64_t, std::string> out;
        app::Simulate(plan, [&](app::MatchReport r) {
            r.wallSeconds = 0.0;
            out[r.seed] = app::ReportJson(r);
        });
        return out;
    };
    // Seed 32 alone, third on one engine, and second on the first of two; seed 31 alone,
    // second on one engine, and first on the second of two.
    std::map<uint64_t, std::string> alone32, alone31, oneEngine, twoEngines;
    std::vector<std::thread> runs;
    runs.emplace_back([&] { alone32 = lines(1, 32, 1); });
    runs.emplace_back([&] { alone31 = lines(1, 31, 1); });
    runs.emplace_back([&] { oneEngine = lines(3, 30, 1); });
    runs.emplace_back([&] { twoEngines = lines(3, 30, 2); });
    for (std::thread& t : runs) t.join();
    ASSERT_EQ(oneEngine.size(), 3u);
    ASSERT_EQ(twoEngines.size(), 3u);
    EXPECT_EQ(oneEngine, twoEngines);
    EXPECT_EQ(alone32.at(32), oneEngine.at(32));
    EXPECT_EQ(alone31.at(31), oneEngine.at(31));
}

TEST(Autopilot, EveryModeReachesGameOver) {
    std::vector<std::vector<app::MatchReport>> results(7);
    std::vector<std::thread> modes;
    for (int mode = 0; mode < 7; ++mode) modes.emplace_back([&, mode] { results[mode] = Play(1, mode, 5); });
    for (std::thread& t : modes) t.join();
    for (int mode = 0; mode < 7; ++mode) {
        ASSERT_EQ(results[mode].size(), 1u) << "mode " << mode;
        const app::MatchReport& r = results[mode][0];
        EXPECT_TRUE(r.over) << "mode " << mode;
        EXPECT_EQ(r.mode, mode);
        EXPECT_GE(r.humanPlace, 1) << "mode " << mode;
    }
}

TEST(Autopilot, ReportsAreOneJsonLineEachWithASummary) {
    app::MatchReport r;
    r.seed = 9;
    r.winner = "Gale\"7";
    r.eliminations["storm"] = 3;
    const std::string line = app::ReportJson(r);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    for (const char* key : {"\"seed\":9", "\"mode\":", "\"frames\":", "\"game_seconds\":", "\"wall_seconds\":",
                            "\"winner_team\":", "\"human_place\":", "\"winner\":\"Gale\\\"7\"", "\"storm\":3",
                            "\"explosion\":0", "\"fall\":0", "\"pistol\":0"})
        EXPECT_NE(line.find(key), std::string::npos) << key << " in " << line;
    app::MatchReport longer = r;
    longer.gameSeconds = 300;
    r.gameSeconds = 100;
    const std::string summary = app::SummaryJson({r, longer, r}, 2.0, 3);
    EXPECT_NE(summary.find("\"matches\":3"), std::string::npos) << summary;
    EXPECT_NE(summary.find("\"median_game_seconds\":100"), std::string::npos) << summary;
    EXPECT_NE(summary.find("\"max_game_seconds\":300"), std::string::npos) << summary;
    EXPECT_NE(summary.find("\"storm\":9"), std::string::npos) << summary;
}

}  // namespace
