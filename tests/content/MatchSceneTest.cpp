// Whole matches of the real match scene, headless.
#include <gtest/gtest.h>

#include "combatants/Player.h"
#include "content/Content.h"
#include "match/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "storm/StormCircle.h"
#include "tests/support/TestEngine.h"

namespace {

struct Outcome {
    bool over = false;
    size_t left = 0;
    std::string winner;
    uint64_t frames = 0;
    float seconds = 0;
};

// A solo match of 20 in which nobody moves or shoots: only the storm eliminates.
Outcome PlaySoloMatch(uint64_t seed) {
    testsupport::TestEngine t(seed);
    t.prefs().SetInt("Tutorial", 1);
    t.prefs().SetInt("GameMode", 0);
    t.prefs().SetString("Name", "Me");
    content::InstallServices(t.engine());
    EXPECT_TRUE(t.engine().scenes().LoadNow(1));
    game::GameManager* man = t.scene().FindWithTag("GameController")->GetComponent<game::GameManager>();
    Outcome o;
    // Twelve minutes of play at most.
    for (; o.frames < 30 * 60 * 12 && !man->IsGameOver; ++o.frames) t.Step();
    // The game-over state holds.
    t.Step(90);
    o.over = man->IsGameOver;
    o.left = man->ThePlayers.size();
    if (o.left == 1) o.winner = man->ThePlayers[0]->name();
    o.seconds = t.time().time();
    return o;
}

TEST(MatchScene, TheStormEndsAStillSoloMatchTheSameWayForTheSameSeed) {
    const Outcome a = PlaySoloMatch(11);
    EXPECT_TRUE(a.over);
    EXPECT_EQ(a.left, 1u);
    EXPECT_FALSE(a.winner.empty());
    // The storm's phases take about nine minutes; a still match ends in its later phases,
    // when the circle has passed over all but the one nearest its last centre.
    EXPECT_GT(a.seconds, 4 * 60.0f);
    EXPECT_LT(a.seconds, 11 * 60.0f);
    const Outcome b = PlaySoloMatch(11);
    EXPECT_EQ(a.frames, b.frames);
    EXPECT_EQ(a.winner, b.winner);
}

}  // namespace
