// The pool and the barrels as the match scene authors them, headless.
#include <gtest/gtest.h>

#include "combatants/Player.h"
#include "content/Content.h"
#include "content/weapons/MatchArmoury.h"
#include "match/MatchParts.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"
#include "save/SaveKeys.h"
#include "tests/support/TestEngine.h"
#include "tests/weapons/ArmouryFire.h"
#include "weapons/Impact.h"
#include "weapons/ExplosiveBarrel.h"

namespace weapontest {
namespace {

using namespace eng;
using game::Impact;

class ArmouryTest : public ::testing::Test {
protected:
    void SetUp() override {
        Set(t.prefs(), game::kTutorial, 1);
        content::InstallServices(t.engine());
        ASSERT_TRUE(t.engine().scenes().LoadNow(1));
        match = t.scene().FindWithTag("GameController")->GetComponent<game::MatchFlow>();
        pool = match->GetComponent<game::BulletPool>();
        ASSERT_NE(pool, nullptr);
        t.Step();
    }
    testsupport::TestEngine t{3};
    game::MatchFlow* match = nullptr;
    game::BulletPool* pool = nullptr;
};

TEST_F(ArmouryTest, ThePoolIsBuiltOnTheControllerAndBarrelsStandAtTheirPlaces) {
    for (auto* objects : {&pool->TheBullets, &pool->TheBulletsCase, &pool->TheMetalImpacts,
                          &pool->TheConcreteImpacts, &pool->TheDirtImpacts, &pool->TheBloodImpacts})
        EXPECT_EQ(objects->size(), static_cast<size_t>(content::kPoolSize));
    Impact* blood = pool->TheBloodImpacts[0]->GetComponent<game::Impact>();
    EXPECT_TRUE(blood->DamageText);
    EXPECT_TRUE(blood->TextHolder);
    std::vector<GameObject*> barrels;
    t.scene().FindGameObjectsWithTag("ExplosiveBarrel", barrels);
    EXPECT_GE(barrels.size(), 4u);
    for (GameObject* b : barrels) EXPECT_NE(b->GetComponent<game::ExplosiveBarrel>(), nullptr);
}

// Twenty guns at ten shots a second for five seconds, into the ground and at a barrel, never
// find the pool empty, and every shot ends in an impact.
TEST_F(ArmouryTest, TwentyCombatantsAtTheirFastestNeverRunThePoolDry) {
    std::vector<GameObject*> barrels;
    t.scene().FindGameObjectsWithTag("ExplosiveBarrel", barrels);
    ASSERT_FALSE(barrels.empty());
    const Vector3 barrel = barrels[0]->transform().position() + Vector3{0, 0.5f, 0};
    int refused = 0, launched = 0;
    for (int frame = 0; frame < 150; ++frame) {
        // Ten a second is one shot every third frame for each of them.
        for (int shooter = frame % 3; shooter < 20; shooter += 3) {
            const Vector3 from = shooter == 0 ? barrel + Vector3{0, 0, -8}
                                              : Vector3{-40.0f + 4.0f * shooter, 6.0f, 30.0f};
            const Vector3 dir = shooter == 0 ? kForward : Vector3{0.1f, -1.0f, 0.4f};
            if (Launch(*pool, match->Followed(), from, dir, 20, 100)) ++launched;
            else ++refused;
        }
        t.Step();
    }
    EXPECT_EQ(refused, 0);
    EXPECT_GE(launched, 990);
    const game::ExplosiveBarrel& b = *barrels[0]->GetComponent<game::ExplosiveBarrel>();
    EXPECT_TRUE(b.destroyed()) << "a barrel hit fifty times by 20";
    int marks = 0, flying = 0;
    for (auto* kind : {&pool->TheDirtImpacts, &pool->TheConcreteImpacts, &pool->TheMetalImpacts})
        for (const Ref<GameObject>& i : *kind) marks += i->activeSelf() ? 1 : 0;
    for (const Ref<GameObject>& s : pool->TheBullets) flying += s->activeSelf() ? 1 : 0;
    // Only the last few frames' shots are still in the air; every other one met a surface.
    // Impacts come back to the pool 0.3 seconds after they were placed, so about 60 are
    // reserved at any moment and no more are ever on at once.
    EXPECT_LT(flying, 40);
    EXPECT_GT(marks, 50);
    EXPECT_LT(marks, 120);
}

}  // namespace
}  // namespace weapontest
