// The pool: objects handed out only after their reuse time, the cases' second pass, the looks
// of one shot, and a pool with nothing to give.
#include <gtest/gtest.h>

#include "tests/weapons/RangeFixture.h"

namespace weapontest {
namespace {

TEST(BulletPool, BuildsEverythingOnceSwitchedOffUnderTheHolder) {
    Range r;
    for (auto* objects : {&r.pool->TheBullets, &r.pool->TheBulletsCase, &r.pool->TheMetalImpacts,
                          &r.pool->TheConcreteImpacts, &r.pool->TheDirtImpacts, &r.pool->TheBloodImpacts}) {
        ASSERT_EQ(objects->size(), 8u);
        for (const Ref<GameObject>& o : *objects) {
            ASSERT_TRUE(o);
            EXPECT_FALSE(o->activeSelf());
            EXPECT_EQ(o->transform().parent(), &r.match->transform());
        }
    }
}

// Reservation goes by the clock and not by whether the shot is still active, so a pool of three
// refuses a fourth shot and later takes back one that is still in flight.
TEST(BulletPool, AShotIsReservedForOneSecondFromItsLaunch) {
    Range r({.maxBullets = 3});
    // Three shots straight up, where nothing stops them.
    for (int i = 0; i < 3; ++i) ASSERT_NE(r.Fire(r.human, {0, 5, -20}, kUp, 10), nullptr);
    EXPECT_EQ(r.pool->GetBullet(), nullptr) << "a fourth shot within the second";
    // 20 frames of 1/30 s are about 0.67 s, still inside the reservation.
    r.Step(20);
    EXPECT_EQ(r.pool->GetBullet(), nullptr);
    // Still flying: nothing switched them off, and expiry alone does not either.
    EXPECT_EQ(Range::Active(r.pool->TheBullets), 3);
    // 31 frames in all, about 1.03 s, just past it.
    r.Step(11);
    GameObject* again = r.pool->GetBullet();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again, r.pool->TheBullets[0].Get()) << "the first by index";
    // This bullet was still on before the call, so GetBullet itself switches it off.
    EXPECT_FALSE(again->activeSelf()) << "handed out switched off, so switching on restarts it";
    // A trail left emitting would draw a streak from the old place to the new muzzle.
    EXPECT_FALSE(again->GetComponent<Bullet>()->TheTrail->emitting);
}

// Hitting something does not free a bullet early: the second still runs from launch.
TEST(BulletPool, AShotStoppedByAWallStaysReservedUntilItsSecondIsOver) {
    Range r({.maxBullets = 1});
    r.Wall({0, 1, -10}, "Concrete");
    Bullet* b = r.Fire(r.human, {0, 1, -18}, kForward, 10);
    ASSERT_NE(b, nullptr);
    r.Wait(0.2f);
    EXPECT_FALSE(b->gameObject().activeSelf()) << "the wall switched it off";
    EXPECT_EQ(r.pool->GetBullet(), nullptr);
    // 0.2 + 0.85 = 1.05 s since launch.
    r.Wait(0.85f);
    EXPECT_EQ(r.pool->GetBullet(), &b->gameObject());
}

// Covers both ways a case comes back: its two seconds run out, or a second pass finds it switched
// off while still reserved.
TEST(BulletPool, CasesAreReusedAfterTwoSecondsOrOnceSwitchedOff) {
    Range r({.maxBullets = 3});
    std::vector<Bullet*> cases;
    for (int i = 0; i < 3; ++i) {
        GameObject* go = r.pool->GetBulletCase();
        ASSERT_NE(go, nullptr);
        go->SetActive(true);
        go->transform().SetPosition({0, 2, -20});
        cases.push_back(go->GetComponent<Bullet>());
        // Arming starts the two seconds, so all three cases are reserved from the same moment.
        cases.back()->BulletEnabled(10, 1, false, 100);
    }
    EXPECT_EQ(r.pool->GetBulletCase(), nullptr) << "every case on and reserved";

    // A case taken and left off is found by the second pass, reservation kept.
    cases[1]->gameObject().SetActive(false);
    // Cleared so that the check below proves the second pass sets it again.
    cases[1]->TheMan.Reset();
    // Kept for comparison: being found by the second pass must not renew the reservation.
    const float reserved = cases[1]->Timestamp;
    EXPECT_EQ(r.pool->GetBulletCase(), &cases[1]->gameObject());
    EXPECT_EQ(cases[1]->TheMan.Get(), r.pool);
    EXPECT_EQ(cases[1]->Timestamp, reserved);
    EXPECT_FALSE(cases[1]->gameObject().activeSelf());

    // At 1.5 s no reservation has run out, so only the second pass can give a case.
    r.Wait(1.5f);
    EXPECT_EQ(r.pool->GetBulletCase(), &cases[1]->gameObject()) << "only the one that is off";
    // 2.1 s after arming the first case is free by time, and it wins by index although it is still
    // on.
    r.Wait(0.6f);
    EXPECT_EQ(r.pool->GetBulletCase(), &cases[0]->gameObject()) << "two seconds after arming";
}

TEST(BulletPool, LooksFollowTheKindOfShot) {
    Range r;
    struct Case {
        bool bulletCase, shell, projectile;
        bool bulletLook, rocketLook, shellLook;
    };
    // The order matters: the last two rows share one case, so the fourth shows that the shell look
    // of the third is undone.
    const Case cases[] = {
        {false, false, false, true, false, false},
        {false, false, true, false, true, false},
        {true, true, false, false, false, true},
        // The same case again as an ordinary one: the shell look goes.
        {true, false, false, true, false, false},
    };
    for (const Case& c : cases) {
        GameObject* go = c.bulletCase ? r.pool->GetBulletCase() : r.pool->GetBullet();
        ASSERT_NE(go, nullptr);
        go->SetActive(true);
        Bullet& b = *go->GetComponent<Bullet>();
        // Set before arming, because BulletEnabled is what picks the look.
        b.IsShotgunShell = c.shell;
        b.BulletEnabled(10, 0, c.projectile, 100);
        go->SetActive(false);  // so the next case takes the same object
        // Ends the reservation at once; without it the next row would get another object.
        b.Timestamp = 0;
        EXPECT_EQ(b.BulletObj->activeSelf(), c.bulletLook);
        EXPECT_EQ(b.ProjectileObj->activeSelf(), c.rocketLook);
        // The shell look is optional, so it is checked only on objects that have one.
        if (b.ShotgunShell) {
            EXPECT_EQ(b.ShotgunShell->activeSelf(), c.shellLook);
        }
    }
}

TEST(BulletPool, AnEmptyPoolGivesNothingAndNothingBreaks) {
    // A negative size must act like zero. The frames stepped at the end show that the scene also
    // runs with nothing pooled.
    for (int size : {0, -2}) {
        Range r({.maxBullets = size});
        EXPECT_EQ(r.Fire(r.human, {0, 1, 0}, kForward, 10), nullptr);
        EXPECT_EQ(r.pool->GetBulletCase(), nullptr);
        EXPECT_EQ(r.pool->GetMetalImpact(), nullptr);
        EXPECT_EQ(r.pool->GetBloodImpact(), nullptr);
        r.Step(3);
    }
}

}  // namespace
}  // namespace weapontest
