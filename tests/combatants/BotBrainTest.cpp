// A bot's perception, decisions and steering on the small test match: combatants put exactly
// where a case needs them, the checks called directly.
#include <gtest/gtest.h>

#include "loot/Collectible.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "tests/match/MatchFixture.h"
#include "weapons/Weapon.h"

namespace matchtest {
namespace {

struct Brains {
    std::unique_ptr<Match> m;
    eng::Camera* cam = nullptr;

    explicit Brains(int players = 4, int mode = 0) {
        MatchSetup setup;
        setup.mode = mode;
        setup.maxPlayers = players;
        setup.author = [this](Scene& s, const MatchParts&, HudWidgets&) {
            // High over the origin looking straight down: it sees a disc about 100 units wide.
            GameObject& eye = s.CreateObject("MainCamera");
            eye.tag = "MainCamera";
            eye.transform().SetPositionAndRotation({0, 60, 0}, Euler(90, 0, 0));
            cam = &eye.AddComponent<eng::Camera>();
        };
        m = std::make_unique<Match>(setup);
        m->Step();  // everyone registers
    }
    Player& human() { return *m->human; }
    Player& bot(size_t i) { return *m->Bots().at(i); }
    static void Put(Player& p, Vector3 at) { p.transform().SetPosition(at); }
    // A gun in slot `slot` of p, the active one, with a full magazine.
    Weapon& Arm(Player& p, int slot = 0, int ammoType = 0) {
        GameObject& g = m->scene().CreateObject("Gun", &p.transform());
        Weapon& w = g.AddComponent<Weapon>();
        w.Engaged = true;
        w.AmmoType = ammoType;
        w.Bullets = 10;
        p.TheWeapons.resize(4);
        p.Ammo.assign(5, 0);
        p.TheWeapons[slot] = w;
        p.ActiveWeapon = slot;
        return w;
    }
    Weapon& LyingGun(Vector3 at) {
        GameObject& g = m->scene().CreateObject("LyingGun");
        g.transform().SetPosition(at);
        Weapon& w = g.AddComponent<Weapon>();
        m->parts.loot->AddWeaponCollection(w);
        return w;
    }
    Collectible& Drink(Vector3 at, bool shield) {
        GameObject& g = m->scene().CreateObject("Drink");
        g.transform().SetPosition(at);
        Collectible& c = g.AddComponent<Collectible>();
        c.NotAmmo = true;
        c.IsShield = shield;
        m->parts.loot->AddCollectibleCollection(c);
        return c;
    }
    // Everyone but `stays` leaves the roster, as the eliminated do.
    void LeaveAllBut(Player& stays) {
        const std::vector<Ref<Player>> inPlay = m->match->Roster();
        for (const Ref<Player>& p : inPlay)
            if (p && p.Get() != &stays) {
                game::Elimination out;
                out.eliminated = p.Get();
                m->parts.roster->Leave(out);
            }
    }
};

TEST(BotPerception, TargetsAreTakenWithinTwentyAndKeptWithinThirty) {
    struct Case {
        float first;    // where the enemy stands at the first check
        float then;     // and at the second
        bool taken, kept;
    };
    const Case cases[] = {
        {19.9f, 19.9f, true, true}, {20.0f, 5.0f, false, true},  // 20 is too far to take; 5 later is near enough
        {10.0f, 30.0f, true, true}, {10.0f, 30.1f, true, false},
    };
    for (const Case& c : cases) {
        Brains b(3);
        Brains::Put(b.human(), {400, 0, 400});
        Player& me = b.bot(0);
        Player& enemy = b.bot(1);
        Brains::Put(me, {0, 0, 0});
        Brains::Put(enemy, {c.first, 0, 0});
        me.SorroundCheck();
        EXPECT_EQ(me.ShootTarget == &enemy.transform(), c.taken) << c.first;
        EXPECT_EQ(me.TargetAround, c.taken) << c.first;
        Brains::Put(enemy, {c.then, 0, 0});
        me.SorroundCheck();
        EXPECT_EQ(me.ShootTarget == &enemy.transform(), c.kept) << c.first << " then " << c.then;
        EXPECT_EQ(me.TargetAround, c.kept);
    }
}

TEST(BotPerception, SwitchesOnlyToAStrictlyCloserEnemyAndNeverToAMate) {
    {
        Brains b(4);
        Brains::Put(b.human(), {400, 0, 400});
        Player& me = b.bot(0);
        Brains::Put(me, {0, 0, 0});
        Brains::Put(b.bot(1), {15, 0, 0});
        Brains::Put(b.bot(2), {0, 0, 15});  // as far: no switch
        me.SorroundCheck();
        EXPECT_EQ(me.ShootTarget, &b.bot(1).transform());
        Brains::Put(b.bot(2), {0, 0, 9});
        me.SorroundCheck();
        EXPECT_EQ(me.ShootTarget, &b.bot(2).transform());
    }
    {
        Brains b(4, 2);  // duos: the human and the first bot are mates, the other two another pair
        Player& mate = b.bot(0);
        Brains::Put(b.human(), {3, 0, 0});
        Brains::Put(mate, {0, 0, 0});
        Brains::Put(b.bot(1), {300, 0, 0});
        Brains::Put(b.bot(2), {300, 0, 10});
        mate.SorroundCheck();
        EXPECT_FALSE(mate.ShootTarget);
        EXPECT_FALSE(mate.TargetAround);
    }
}

TEST(BotPerception, TheFollowedCombatantIsOnlyTakenByABotOnScreen) {
    Brains b(3);
    Player& me = b.bot(0);
    Brains::Put(b.bot(1), {400, 0, 400});
    Brains::Put(b.human(), {0, 0, 0});
    Brains::Put(me, {8, 0, 0});  // in view
    b.m->Step();
    me.SorroundCheck();
    EXPECT_EQ(me.ShootTarget, &b.human().transform());
    // Both walk out of view together: dropped at the next check however close.
    Brains::Put(b.human(), {200, 0, 0});
    Brains::Put(me, {206, 0, 0});
    b.m->Step();
    me.SorroundCheck();
    EXPECT_FALSE(me.ShootTarget);
    me.SorroundCheck();
    EXPECT_FALSE(me.ShootTarget) << "an off-screen bot never takes the followed combatant";
}

TEST(BotPerception, AListOfOneChangesNothing) {
    Brains b(2);
    Player& me = b.bot(0);
    me.ShootTarget = b.human().transform();
    me.TargetAround = true;
    b.LeaveAllBut(me);
    Brains::Put(b.human(), {500, 0, 0});
    me.SorroundCheck();
    EXPECT_EQ(me.ShootTarget, &b.human().transform());
    EXPECT_TRUE(me.TargetAround);
}

TEST(BotPerception, TheHumansAutoAimTargetStaysOnScreenHoweverFar) {
    Brains b(3);
    Player& me = b.human();
    me.AutoAim = true;
    b.cam->transform().SetPositionAndRotation({0, 900, 0}, Euler(90, 0, 0));  // sees the whole island
    Brains::Put(me, {0, 0, 0});
    Brains::Put(b.bot(0), {300, 0, 0});
    Brains::Put(b.bot(1), {0, 0, 350});
    b.m->Step();
    me.PlayerSorroundCheck();
    EXPECT_EQ(me.TheAttacker, &b.bot(0).transform());
    b.m->t.StepSeconds(1.1);
    me.PlayerSorroundCheck();
    EXPECT_EQ(me.TheAttacker, &b.bot(0).transform()) << "300 units away, still on screen";
    b.cam->transform().SetPositionAndRotation({0, 60, 0}, Euler(90, 0, 0));
    b.m->t.StepSeconds(1.1);
    me.PlayerSorroundCheck();
    EXPECT_FALSE(me.TheAttacker) << "off screen";
}

TEST(BotDecisions, AnUnarmedBotGoesForTheNearestGunOrChestWithinReachOrForTheCentreOutside) {
    Brains b(2);
    Player& me = b.bot(0);
    Brains::Put(me, {0, 0, 0});
    Weapon& far = b.LyingGun({999, 0, 0});
    b.LyingGun({0, 0, 1001});
    me.PriorityMan();
    EXPECT_EQ(me.Priority, 0);
    EXPECT_EQ(me.Destination, &far.transform());
    // A chest nearer than the gun wins; a gun already held does not count.
    Weapon& near = b.LyingGun({50, 0, 0});
    near.Engaged = true;
    GameObject& chestGo = b.m->scene().CreateObject("Chest");
    chestGo.transform().SetPosition({60, 0, 0});
    Collectible& chest = chestGo.AddComponent<Collectible>();
    b.m->parts.loot->AddChestCollection(chest);
    me.PriorityMan();
    EXPECT_EQ(me.Destination, &chest.transform());
    // Outside the circle the storm comes first.
    me.OutsideCirlce = true;
    me.PriorityMan();
    EXPECT_EQ(me.Priority, 5);
    EXPECT_EQ(me.Destination, b.m->storm->MovingCircle.Get());
    // And once the match is over there is nowhere to go.
    // One team is left (the others gone), seen from the ground: the match is over.
    b.LeaveAllBut(me);
    b.human().Landed = true;
    b.m->match->StartMatch();
    b.m->Step();
    ASSERT_TRUE(b.m->match->Over());
    me.PriorityMan();
    EXPECT_EQ(me.Priority, 5);
    EXPECT_FALSE(me.Destination);
    me.AiMan();
    EXPECT_EQ(me.AiMove, Vector3(0.0f));
}

TEST(BotDecisions, ShieldIsDrunkOnlyWhenEverythingAllowsIt) {
    enum Break { None, FullShield, NotAware, Target, EmptySlot, NoSpare, OutsideNext, Alone, HeadingForPickup };
    for (Break br : {None, FullShield, NotAware, Target, EmptySlot, NoSpare, OutsideNext, Alone, HeadingForPickup}) {
        Brains b(3);
        Player& me = b.bot(0);
        Brains::Put(b.human(), {300, 0, 0});
        Brains::Put(b.bot(1), {0, 0, 25});
        Brains::Put(me, {0, 0, 0});
        b.Arm(me);
        me.Ammo[0] = 1;
        me.Shield = 99;
        Collectible& drink = b.Drink({40, 0, 0}, true);
        Collectible& other = b.Drink({20, 0, 0}, false);  // health: not what a shield is sought with
        me.Destination = b.m->storm->MovingCircle;
        me.SorroundCheck();  // learns of the drinks
        switch (br) {
            case FullShield: me.Shield = 100; break;
            case NotAware: b.m->t.StepSeconds(1.1); break;
            case Target: me.TargetAround = true; break;
            case EmptySlot: me.TheWeapons[0].Reset(); break;
            case NoSpare: me.Ammo[0] = 0; break;
            case OutsideNext: me.OutsideInnerCirlce = true; break;
            case Alone: b.LeaveAllBut(me); break;
            case HeadingForPickup: me.Destination = other.transform(); break;
            case None: break;
        }
        me.Destination = br == HeadingForPickup ? other.transform() : b.m->storm->MovingCircle;
        me.PriorityMan();
        if (br == None) {
            EXPECT_EQ(me.Priority, 1);
            EXPECT_EQ(me.Destination, &drink.transform());
        } else if (br == HeadingForPickup) {
            EXPECT_EQ(me.Priority, 1);
            EXPECT_EQ(me.Destination, &other.transform()) << "keeps the pick-up it was heading for";
        } else {
            EXPECT_NE(me.Priority, 1) << "case " << br;
        }
    }
}

TEST(BotDecisions, FightsUnderTwentyAndOtherwiseGoesForTheCentreWithSlotZero) {
    for (float distance : {19.9f, 20.0f}) {
        Brains b(3);
        Player& me = b.bot(0);
        Brains::Put(b.human(), {300, 0, 0});
        Brains::Put(me, {0, 0, 0});
        b.Arm(me, 0);
        b.Arm(me, 1);
        me.ShootTarget = b.bot(1).transform();
        me.TargetAround = true;
        Brains::Put(b.bot(1), {distance, 0, 0});
        me.PriorityMan();
        if (distance < 20.0f) {
            EXPECT_EQ(me.Priority, 4);
            EXPECT_EQ(me.Destination, me.ShootTarget);
            EXPECT_EQ(me.ActiveWeapon, 1);
        } else {
            EXPECT_EQ(me.Priority, 5);
            EXPECT_EQ(me.ActiveWeapon, 0);
        }
    }
}

TEST(BotSteering, StrafesCloseInBacksOffAndHoldsItsStrafeInTheBand) {
    Brains b(3);
    Player& me = b.bot(0);
    Player& target = b.bot(1);
    me.CheckRate = 1e9f;
    me.AiMan();  // its one look about; from here its decision is this test's
    me.StoppingDist = 10.0f;
    me.Priority = 4;
    me.ShootTarget = target.transform();
    me.Destination = target.transform();
    Brains::Put(me, {0, 0, 0});
    // Facing the target straight ahead (+z): the run guide is two units ahead.
    Brains::Put(target, {0, 0, 15});
    me.AiMan();
    EXPECT_EQ(me.AiMove, Vector3(0, 1, 0)) << "far: closes in";
    Brains::Put(target, {0, 0, 7});
    me.AiMan();
    EXPECT_EQ(me.AiMove, Vector3(0, -1, 0)) << "close: backs off";
    const Vector3 last = me.AiMove;
    for (float d : {8.0f, 9.0f, 10.0f}) {
        Brains::Put(target, {0, 0, d});
        me.AiMan();
        EXPECT_EQ(me.AiMove, last) << "in the band at " << d;
    }
}

TEST(BotSteering, FiresOnlyAfterStayingLinedUpForAMoment) {
    Brains b(3);
    b.m->storm->RotationSpeed.assign(b.m->storm->RotationSpeed.size(), 0.0f);  // the body holds its facing
    b.m->LandEveryone();
    Player& me = b.bot(0);
    Weapon& gun = b.Arm(me);
    gun.FireRate = 0.0f;
    me.CheckRate = 1e9f;  // its decision is this test's
    b.m->Step(40);
    me.Priority = 4;
    // The agent's heading is the test's too (there is no mesh to turn it).
    auto heading = [&](float yaw) { me.TheAgent->transform().SetRotation(Euler(0, me.transform().eulerAngles().y + yaw, 0)); };
    // Frames until the first shot, at most `limit`.
    auto framesToShot = [&](int limit) {
        for (int i = 1; i <= limit; ++i) {
            const float before = gun.timestamp;
            b.m->Step();
            if (gun.timestamp != before) return i;
        }
        return 0;
    };
    heading(2.5f);
    EXPECT_EQ(framesToShot(10), 0) << "2.5 degrees off";
    heading(-2.0f);
    EXPECT_EQ(framesToShot(10), 0) << "2 degrees is not within 2";
    heading(1.9f);
    // Lined up from the next frame on: the shot comes once more than 0.05 s have passed since
    // the last frame off the heading, on the second frame of 1/30 s, not the first.
    EXPECT_EQ(framesToShot(10), 2);
}

TEST(BotSteering, ZombiesWalkAtThreeTenths) {
    auto walked = [](int mode) {
        Brains b(2, mode);
        b.m->LandEveryone();
        Player& bot = b.bot(0);
        bot.CheckRate = 1e9f;
        b.m->Step();
        bot.Priority = 5;
        GameObject& far = b.m->scene().CreateObject("Far");
        far.transform().SetPosition(bot.transform().position() + Vector3(0, 0, 500));
        bot.Destination = far.transform();
        const Vector3 from = bot.transform().position();
        b.m->t.StepSeconds(1.0);
        Vector3 d = bot.transform().position() - from;
        d.y = 0;
        // Walking freely at its own pace, however slow, is progress, not being stuck.
        b.m->t.StepSeconds(bot.StuckTime + 1.0);
        EXPECT_EQ(bot.StuckEvents, 0) << "mode " << mode;
        return std::pair{glm::length(d), bot.MoveValue};
    };
    const auto [normal, one] = walked(0);
    const auto [zombie, small] = walked(6);
    EXPECT_FLOAT_EQ(one, 1.0f);
    EXPECT_FLOAT_EQ(small, 0.3f);
    EXPECT_NEAR(normal, 5.0f, 0.4f);
    EXPECT_NEAR(zombie, 1.5f, 0.2f);
}

TEST(BotSteering, ADestinationOutOfPlayIsLetGoAndAStuckWalkerBacksOff) {
    Brains b(2);
    b.m->LandEveryone();
    Player& me = b.bot(0);
    me.CheckRate = 1e9f;
    b.m->Step();
    me.Priority = 0;
    // Someone else picked the gun up.
    Weapon& gun = b.LyingGun(me.transform().position() + Vector3(0, 0, 30));
    me.Destination = gun.transform();
    me.AiMan();
    EXPECT_EQ(me.AiMove, Vector3(0, 1, 0));
    gun.Engaged = true;
    me.AiMan();
    EXPECT_FALSE(me.Destination);
    EXPECT_EQ(me.AiMove, Vector3(0.0f));

    // A wall between the bot and where it wants to go: it stops making progress, counts as
    // stuck after a few seconds and steps back and aside.
    GameObject& wall = b.m->scene().CreateObject("Wall");
    wall.transform().SetPosition(me.transform().position() + Vector3(0, 1, 2));
    wall.AddComponent<eng::BoxCollider>().size = {20, 4, 1};
    GameObject& goal = b.m->scene().CreateObject("Goal");
    goal.transform().SetPosition(me.transform().position() + Vector3(0, 0, 40));
    me.Destination = goal.transform();
    b.m->t.StepSeconds(me.StuckTime + 0.5);
    EXPECT_EQ(me.StuckEvents, 1);
    EXPECT_LT(me.AiMove.y, 0.0f);
    EXPECT_NE(me.AiMove.x, 0.0f);
}

}  // namespace
}  // namespace matchtest
