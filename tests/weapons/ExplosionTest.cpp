// Blasts from rockets and barrels: who is hurt, who is credited, what is pushed, and barrels
// setting each other off.
#include <gtest/gtest.h>

#include "tests/weapons/RangeFixture.h"

namespace weapontest {
namespace {

TEST(Explosion, ARocketAtItsShootersFeetHurtsTheShooter) {
    Range r;
    Player& me = *r.human;
    me.transform().SetPosition({0, 0, 0});
    me.vitals().SetShield(50.0f);
    Bullet* rocket = r.Fire(&me, {1.5f, 1, 0}, {0, -1, 0}, 80, 0, true, 100, 4);
    r.Wait(0.2f);
    EXPECT_FALSE(rocket->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(me.vitals().Shield(), 0.0f);
    EXPECT_FLOAT_EQ(me.vitals().Health(), 50.0f);
    EXPECT_EQ(me.vitals().LastHitBy(), &me);
    EXPECT_EQ(me.vitals().LastHitAmmoType(), 4);
    EXPECT_EQ(me.vitals().FallRotation(), Quaternion(1, 0, 0, 0));
    EXPECT_EQ(Range::Active(r.pool->TheBloodImpacts), 0) << "a rocket shows no blood";
}

TEST(Explosion, ARocketOnACombatantBlastsInsteadOfHittingDirectly) {
    Range r;
    Player& bot = *r.bots[0];
    Player& near = *r.bots[1];
    bot.transform().SetPosition({0, 0, 0});
    near.transform().SetPosition({4.4f, 0, 0});  // at the edge of the reach: still the full 100
    Bullet* rocket = r.Fire(r.human, {0, 1, -10}, kForward, 500, 0, true, 100, 4);
    r.Wait(0.3f);
    EXPECT_FALSE(rocket->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(bot.vitals().Health(), 0.0f) << "100 from the blast, none of the rocket's 500";
    EXPECT_FLOAT_EQ(near.vitals().Health(), 0.0f);
    EXPECT_EQ(near.vitals().LastHitBy(), r.human);
    EXPECT_EQ(r.human->KillCount(), 2);
}

TEST(Explosion, BodiesArePushedAndTheScorchOnlyShowsOnTheGround) {
    struct Case {
        float height;
        bool scorch;
    };
    for (Case c : {Case{0.5f, true}, Case{0.8f, false}}) {
        Range r;
        GameObject& crate = r.scene().CreateObject("Crate");
        crate.transform().SetPosition({2, 2, 0});
        crate.AddComponent<eng::BoxCollider>();
        eng::Rigidbody& body = crate.AddComponent<eng::Rigidbody>();
        body.useGravity = false;
        GameObject& blast = r.scene().Instantiate(ExplosionTemplate(), {0, c.height, 0}, Quaternion{1, 0, 0, 0});
        r.Step(3);
        // Lifted from below as well as pushed away.
        EXPECT_GT(body.velocity().y, 0.05f);
        EXPECT_GT(body.velocity().x, 0.0f);
        EXPECT_EQ(blast.GetComponent<Explosion>()->BurnParticle->activeSelf(), c.scorch) << c.height;
        EXPECT_FLOAT_EQ(r.bots[0]->vitals().Health(), 100.0f);
    }
}

TEST(Explosion, BarrelsChainOnTheSameShooter) {
    Range r;
    ExplosiveBarrel& first = r.Barrel({0, 0.6f, 0});
    ExplosiveBarrel& second = r.Barrel({3, 0.6f, 0});
    Player& bystander = *r.bots[0];
    bystander.transform().SetPosition({7, 0, 0});  // out of the first blast, inside the second
    bystander.vitals().SetShield(100.0f);
    r.Step();
    for (int i = 0; i < 9; ++i) {
        first.Damage(100);
        EXPECT_TRUE(first.HealthSlider->gameObject().activeSelf());
    }
    EXPECT_FALSE(first.destroyed());
    Bullet* b = r.Fire(r.bots[1], {0, 0.6f, -10}, kForward, 100);
    r.Wait(0.15f);
    EXPECT_FALSE(b->gameObject().activeSelf());
    ASSERT_TRUE(first.destroyed()) << "the tenth hit of 100";
    EXPECT_FALSE(first.NotDeadObj->activeSelf());
    EXPECT_TRUE(first.DeadObj->activeSelf());
    EXPECT_FALSE(first.GetComponent<eng::BoxCollider>()->enabled());
    EXPECT_FALSE(second.destroyed());
    EXPECT_FLOAT_EQ(second.Health, 0.0f);
    EXPECT_EQ(second.TheShooter.Get(), &r.bots[1]->gameObject());
    EXPECT_FLOAT_EQ(bystander.vitals().Shield(), 100.0f);

    r.Wait(0.35f);
    ASSERT_TRUE(second.destroyed()) << "0.3 seconds after the first";
    EXPECT_EQ(second.DeadObj->GetComponent<Explosion>()->Credit.Shooter.Get(), &r.bots[1]->gameObject());
    EXPECT_FLOAT_EQ(bystander.vitals().Shield(), 0.0f);
    EXPECT_EQ(bystander.vitals().LastHitBy(), r.bots[1]);

    Ref<GameObject> gone = first.gameObject();
    r.Wait(5.0f);
    EXPECT_FALSE(gone) << "removed 5 seconds after going off";
}

TEST(Explosion, ABlastWithoutAShooterChainsButHurtsNobody) {
    Range r;
    ExplosiveBarrel& barrel = r.Barrel({3, 0.6f, 0});
    Player& bot = *r.bots[0];
    bot.transform().SetPosition({1, 0, 0});
    r.Step();
    r.scene().Instantiate(ExplosionTemplate(), {0, 0.3f, 0}, Quaternion{1, 0, 0, 0});
    r.Wait(0.5f);
    EXPECT_TRUE(barrel.destroyed());
    EXPECT_FALSE(barrel.TheShooter);
    EXPECT_FLOAT_EQ(bot.vitals().Health(), 100.0f);
}

}  // namespace
}  // namespace weapontest
