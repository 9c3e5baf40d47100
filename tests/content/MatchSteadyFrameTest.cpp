// A steady frame of the real match scene allocates nothing: twenty combatants down on the
// island, headless as a simulated match runs, over long enough a stretch to meet what only
// happens every few hundred frames (the storm's ticks, the bots' checks, the pods and clouds
// going, the reach checks of loot).
#include <gtest/gtest.h>

#include <vector>

#include "combatants/Player.h"
#include "content/Content.h"
#include "match/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TestEngine.h"
#include "tests/weapons/ArmouryFire.h"

namespace {

struct SteadyMatch {
    testsupport::TestEngine t{5};
    game::GameManager* man = nullptr;

    SteadyMatch() {
        t.prefs().SetInt("Tutorial", 1);
        t.prefs().SetInt("GameMode", 0);
        content::InstallServices(t.engine());
        EXPECT_TRUE(t.engine().scenes().LoadNow(1));
        man = t.scene().FindWithTag("GameController")->GetComponent<game::GameManager>();
        t.Step();
        man->GameStarted = true;
        t.Step(30 * 30);  // everyone lands; the pods and the clouds go
    }
};

TEST(MatchSteadyFrame, TwentyCombatantsAllocateNothing) {
    SteadyMatch m;
    ASSERT_EQ(m.man->ThePlayers.size(), 20u);
    testsupport::AllocationScope scope;
    m.t.Step(30 * 60);  // a minute: the storm's first wait ends and it starts to move
    EXPECT_EQ(scope.count(), 0u);
    EXPECT_EQ(m.man->ThePlayers.size(), 20u);
}

TEST(MatchSteadyFrame, TwentyCombatantsFiringAllocateNothing) {
    SteadyMatch m;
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
