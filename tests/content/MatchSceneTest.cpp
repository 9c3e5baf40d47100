// Whole matches of the real match scene, headless.
#include <gtest/gtest.h>

#include "combatants/Player.h"
#include "content/Content.h"
#include "content/island/IslandLayout.h"
#include "platform/navigation/Navigation.h"
#include "match/MatchParts.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "save/SaveKeys.h"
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

// A solo match of 20 in which the human stands where it lands (nobody touches the controls)
// and the bots play.
Outcome PlaySoloMatch(uint64_t seed) {
    testsupport::TestEngine t(seed);
    Set(t.prefs(), game::kTutorial, 1);
    Set(t.prefs(), game::kGameMode, 0);
    Set(t.prefs(), game::kPlayerName, "Me");
    content::InstallServices(t.engine());
    EXPECT_TRUE(t.engine().scenes().LoadNow(1));
    game::MatchFlow* match = t.scene().FindWithTag("GameController")->GetComponent<game::MatchFlow>();
    Outcome o;
    // Twelve minutes of play at most.
    for (; o.frames < 30 * 60 * 12 && !match->Over(); ++o.frames) t.Step();
    // The game-over state holds.
    t.Step(90);
    o.over = match->Over();
    o.left = match->Roster().size();
    if (o.left == 1) o.winner = match->Roster()[0]->name();
    o.seconds = t.time().time();
    return o;
}

TEST(MatchScene, ASoloMatchEndsTheSameWayForTheSameSeed) {
    const Outcome a = PlaySoloMatch(11);
    EXPECT_TRUE(a.over);
    EXPECT_EQ(a.left, 1u);
    EXPECT_FALSE(a.winner.empty());
    // The storm's phases take about nine and a half minutes; fights may end it sooner.
    EXPECT_GT(a.seconds, 60.0f);
    EXPECT_LT(a.seconds, 11 * 60.0f);
    const Outcome b = PlaySoloMatch(11);
    EXPECT_EQ(a.frames, b.frames);
    EXPECT_EQ(a.winner, b.winner);
}

TEST(MatchScene, BotsCanWalkIntoTheHousesAndUpTheRampsOntoTheRoofs) {
    testsupport::TestEngine t(3);
    Set(t.prefs(), game::kTutorial, 1);
    content::InstallServices(t.engine());
    ASSERT_TRUE(t.engine().scenes().LoadNow(1));
    eng::Navigation& nav = t.scene().Service<eng::Navigation>();
    ASSERT_TRUE(nav.hasNavMesh());
    const content::IslandLayout layout = content::BuildIsland(1);
    const eng::Vector3 plaza = layout.tutorialSpawns.front().position;
    std::vector<eng::Vector3> goals{layout.chests.front().position};
    for (const content::IslandPlace& p : layout.spawners)
        if (p.position.y > 3.0f) goals.push_back(p.position);
    ASSERT_GE(goals.size(), 2u) << "a chest indoors and at least one place on a roof";
    for (const eng::Vector3& goal : goals) {
        std::vector<eng::Vector3> corners;
        ASSERT_TRUE(nav.CalculatePath(plaza, goal, corners));
        const eng::Vector3 end = corners.back();
        EXPECT_LT(glm::length(eng::Vector2(end.x - goal.x, end.z - goal.z)), 0.6f) << goal.x << ", " << goal.z;
        EXPECT_NEAR(end.y, goal.y, 0.5f) << "the path ends up there, not on the ground below";
    }
}

}  // namespace
