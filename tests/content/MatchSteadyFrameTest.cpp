// A steady frame of the real match scene allocates nothing: twenty combatants down on the
// island, headless as a simulated match runs, over long enough a stretch to meet what only
// happens every few hundred frames (the storm's ticks, the bots' checks, the pods and clouds
// going, the reach checks of loot).
#include <gtest/gtest.h>

#include <vector>

#include "combatants/Player.h"
#include "match/GameManager.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/LandedMatch.h"
#include "tests/weapons/ArmouryFire.h"

namespace {

struct SteadyMatch {
    testsupport::TestEngine t{5};
    game::GameManager* man = testsupport::LandedMatch(t, 30 * 30);
};

TEST(MatchSteadyFrame, TwentyCombatantsAllocateNothing) {
    SteadyMatch m;
    ASSERT_TRUE(m.man);
    ASSERT_EQ(m.man->ThePlayers.size(), 20u);
    testsupport::AllocationScope scope;
    m.t.Step(30 * 60);  // a minute: the storm's first wait ends and it starts to move
    EXPECT_EQ(scope.count(), 0u);
    EXPECT_EQ(m.man->ThePlayers.size(), 20u);
}

TEST(MatchSteadyFrame, TwentyCombatantsFiringAllocateNothing) {
    SteadyMatch m;
    ASSERT_TRUE(m.man);
    const std::vector<game::Player*> shooters = weapontest::ArmEveryone(*m.man, 1);  // assault rifles
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            for (game::Player* p : shooters) p->Shoot();
            m.t.Step();
        }
    };
    frames(90);  // the pool and the impacts reach their steady state
    testsupport::AllocationScope scope;
    frames(30 * 30);
    EXPECT_EQ(scope.count(), 0u);
}

}  // namespace
