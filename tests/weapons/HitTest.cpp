// What a shot does to the first thing it meets: surfaces, combatants, blood colliders and
// barrels, with real flights through the physics world where the timing allows it.
#include <gtest/gtest.h>

#include "tests/weapons/RangeFixture.h"

namespace weapontest {
namespace {

// The bot stands at `at`; a shot from 10 units in front of it along +Z.
Bullet* ShootAt(Range& r, Player& victim, Vector3 at, float damage, float decay = 0.0f) {
    victim.transform().SetPosition(at);
    return r.Fire(r.human, at + Vector3{0, 1, -10}, kForward, damage, decay);
}

TEST(Hit, SurfacesTakeTheirImpactAndStopTheShot) {
    struct Case {
        const char* tag;
        // A pointer to member lets the table name a list before any pool exists; each case then
        // applies it to its own range.
        std::vector<Ref<GameObject>> BulletPool::*impacts;
    };
    const Case cases[] = {
        {"Metal", &BulletPool::TheMetalImpacts},
        {"Concrete", &BulletPool::TheConcreteImpacts},
        {"Dirt", &BulletPool::TheDirtImpacts},
    };
    for (const Case& c : cases) {
        Range r;
        r.Wall({0, 1, -10}, c.tag);
        Bullet* b = r.Fire(r.human, {0, 1, -18}, kForward, 10);
        r.Wait(0.2f);
        EXPECT_FALSE(b->gameObject().activeSelf()) << c.tag;
        const auto& impacts = r.pool->*c.impacts;
        ASSERT_EQ(Range::Active(impacts), 1) << c.tag;
        const Transform& at = impacts[0]->transform();
        // The shot comes from -Z and meets the near side, so the mark lies a little before the
        // wall's centre at -10.
        EXPECT_NEAR(at.position().z, -10.15f, 0.3f) << c.tag << ": placed where the shot met the wall";
        // SpawnTime + HitTime is the moment of the hit, and the impact stays reserved for 0.3 s
        // from then.
        EXPECT_NEAR(impacts[0]->GetComponent<Impact>()->Timestamp, b->SpawnTime + b->HitTime + 0.3f, 1e-4f);
        EXPECT_EQ(Range::Active(r.pool->TheBloodImpacts), 0);
    }
}

TEST(Hit, AnUntaggedColliderIsPassedAndWhatLiesBehindIsHit) {
    Range r;
    Player& bot = *r.bots[0];
    r.Wall({0, 1, -5}, "Untagged");
    Bullet* b = ShootAt(r, bot, {0, 0, 0}, 30);
    r.Wait(0.1f);
    EXPECT_EQ(Range::Active(r.pool->TheConcreteImpacts) + Range::Active(r.pool->TheMetalImpacts), 0);
    r.Wait(0.2f);
    EXPECT_FLOAT_EQ(bot.vitals().Health(), 70.0f);
    EXPECT_FALSE(b->gameObject().activeSelf());
    EXPECT_EQ(bot.vitals().LastHitBy(), r.human);
    EXPECT_EQ(bot.vitals().LastHitName(), r.human->name());
    EXPECT_EQ(bot.vitals().FallRotation(), b->transform().rotation());
    EXPECT_EQ(Range::Active(r.pool->TheBloodImpacts), 1);
}

// The decay rule at exact flight times: the shot is armed, kept where it meets nothing, and
// delivered to the victim's collider after the time has passed.
TEST(Hit, DamageDecaysWithFlightTimeAndASpentBulletStingsForOne) {
    struct Case {
        int frames;  // of 1/30 s between launch and hit
        float dealt;
        bool stormWindow;
    };
    const Case cases[] = {{15, 25.0f, false}, {87, 1.0f, true}, {105, 1.0f, true}, {3, 29.0f, false}};
    for (const Case& c : cases) {
        Range r;
        Player& bot = *r.bots[0];
        Bullet* b = r.Fire(r.human, {0, 200, -20}, kUp, 30, 10, false, 0);
        r.Step(c.frames);
        ASSERT_TRUE(b->gameObject().activeSelf());
        b->transform().SetPosition(bot.transform().position() + Vector3{0, 1, 0});
        b->OnTriggerEnter(*bot.locomotion().mover());
        EXPECT_NEAR(100.0f - bot.vitals().Health(), c.dealt, 1e-3f) << c.frames << " frames";
        const float now = r.t.time().time();
        EXPECT_EQ(bot.vitals().StormKeepsCreditUntil() == now + 4.0f, c.stormWindow) << c.frames << " frames";
        EXPECT_FALSE(b->gameObject().activeSelf());
    }
}

TEST(Hit, ABarrelTakesTheFullLaunchDamageWhateverTheFlight) {
    Range r;
    ExplosiveBarrel& barrel = r.Barrel({0, 0.6f, 0});
    r.Step();
    Bullet* b = r.Fire(r.bots[1], {0, 0.6f, -10}, kForward, 100, 50, false, 20);  // slow: 1 s of flight
    r.Wait(1.2f);
    EXPECT_FALSE(b->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(barrel.Health, 900.0f);
    EXPECT_EQ(barrel.TheShooter.Get(), &r.bots[1]->gameObject());
    EXPECT_EQ(Range::Active(r.pool->TheMetalImpacts), 1);
    EXPECT_TRUE(barrel.HealthSlider->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(barrel.HealthSlider->value(), 900.0f);
    EXPECT_TRUE(barrel.TheCanvas->activeSelf());
    r.Wait(1.1f);
    EXPECT_FALSE(barrel.TheCanvas->activeSelf()) << "the bar shows for a second";
}

TEST(Hit, OwnBulletsAndBulletsOfTheEliminatedFlyOn) {
    Range r;
    Player& bot = *r.bots[0];
    // The shooter's own body is in the way.
    bot.transform().SetPosition({0, 0, 0});
    Bullet* own = r.Fire(&bot, {0, 1, -0.2f}, kForward, 30);
    r.Wait(0.2f);
    EXPECT_FLOAT_EQ(bot.vitals().Health(), 100.0f);
    EXPECT_TRUE(own->gameObject().activeSelf());

    r.bots[1]->vitals().SetHealth(0.0f);
    Bullet* ghost = r.Fire(r.bots[1], {0, 1, -10}, kForward, 30);
    r.Wait(0.3f);
    EXPECT_FLOAT_EQ(bot.vitals().Health(), 100.0f);
    EXPECT_FALSE(bot.vitals().LastHitBy());
    EXPECT_TRUE(ghost->gameObject().activeSelf());
    EXPECT_EQ(Range::Active(r.pool->TheBloodImpacts), 0);
}

TEST(Hit, ATeammatesBulletIsRecordedIgnoredAndStillShown) {
    Range r;
    Player& bot = *r.bots[0];
    r.bots[1]->SetTeam(bot.Team());
    Bullet* b = r.Fire(r.bots[1], bot.transform().position() + Vector3{0, 1, -10}, kForward, 30);
    r.Wait(0.3f);
    EXPECT_FLOAT_EQ(bot.vitals().Health(), 100.0f);
    EXPECT_FALSE(b->gameObject().activeSelf());
    ASSERT_EQ(Range::Active(r.pool->TheBloodImpacts), 1);
    EXPECT_EQ(r.pool->TheBloodImpacts[0]->GetComponent<Impact>()->DamageText->text(), "30");
}

// The tag alone brings the blood. With no combatant there is no damage to show, so the number
// stays hidden.
TEST(Hit, ABloodColliderWithoutACombatantBleedsButIsNotHurt) {
    Range r;
    r.Wall({0, 1, -10}, "Blood");
    Bullet* b = r.Fire(r.human, {0, 1, -18}, kForward, 10);
    r.Wait(0.2f);
    EXPECT_FALSE(b->gameObject().activeSelf());
    ASSERT_EQ(Range::Active(r.pool->TheBloodImpacts), 1);
    EXPECT_FALSE(r.pool->TheBloodImpacts[0]->GetComponent<Impact>()->DamageText->gameObject().activeSelf());
}

TEST(Hit, ACaseTouchesNothing) {
    Range r;
    Player& bot = *r.bots[0];
    GameObject* go = r.pool->GetBulletCase();
    go->SetActive(true);
    go->transform().SetPosition(bot.transform().position() + Vector3{0, 1, 0});
    Bullet& c = *go->GetComponent<Bullet>();
    c.BulletEnabled(50, 0, false, 100);
    c.Credit.Shooter = r.human->gameObject();
    c.OnTriggerEnter(*bot.locomotion().mover());
    r.Wait(0.5f);
    EXPECT_FLOAT_EQ(bot.vitals().Health(), 100.0f);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(Range::Active(r.pool->TheBloodImpacts), 0);
}

TEST(Hit, ShotsGoOnWhenAnImpactPoolHasNothingToGive) {
    Range r({.surfaceImpacts = false, .bloodImpacts = false});
    Player& bot = *r.bots[0];
    ExplosiveBarrel& barrel = r.Barrel({20, 0.6f, 0});
    r.Wall({-20, 1, -10}, "Metal");
    Bullet* toWall = r.Fire(r.human, {-20, 1, -18}, kForward, 10);
    Bullet* toBarrel = r.Fire(r.human, {20, 0.6f, -10}, kForward, 100);
    Bullet* toBot = ShootAt(r, bot, bot.transform().position(), 30);
    r.Wait(0.3f);
    for (Bullet* b : {toWall, toBarrel, toBot}) EXPECT_FALSE(b->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(barrel.Health, 900.0f);
    EXPECT_FLOAT_EQ(bot.vitals().Health(), 70.0f);
}

}  // namespace
}  // namespace weapontest
