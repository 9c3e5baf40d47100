// Trigger and collision enter events, and fast bodies that must not pass through things.
#include "tests/platform/physics/PhysicsFixture.h"

namespace physicstest {
namespace {

using ContactTest = PhysicsScene;

// Testing only the positions at the ends of steps would miss the wall: at speed 300 a fixed step
// of 0.02 s covers 6 units, so the sphere would be at z = 18 and then 24 while the 0.2 wall spans
// 20.27 to 20.47.
TEST_F(ContactTest, FastProjectileNeverPassesThroughAThinWall) {
    struct Case {
        float speed, thickness;
    } cases[] = {{50, 0.2f}, {300, 0.2f}, {300, 0.05f}, {600, 0.2f}, {1000, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " wall " << c.thickness);
        testsupport::TestEngine e;
        InstallPhysics(e.engine());
        Scene& s = e.Load();
        GameObject& wall = s.CreateObject("wall");
        wall.transform().SetPosition({0, 1, 20.0f + 0.37f});  // not a whole number of steps away
        wall.AddComponent<BoxCollider>().size = {4, 4, c.thickness};
        GameObject& p = s.CreateObject("projectile");
        p.transform().SetPosition({0.3f, 1, 0});
        auto& sc = p.AddComponent<SphereCollider>();
        sc.radius = 0.05f;
        sc.isTrigger = true;
        auto& rb = p.AddComponent<Rigidbody>();
        rb.useGravity = false;
        rb.SetVelocity({0, 0, c.speed});
        auto& log = p.AddComponent<ContactLog>();
        auto& wallLog = wall.AddComponent<ContactLog>();
        // Enough steps for 40 units of flight, nearly twice the way to the wall: at speed 300 the
        // division gives 6.67, cut to 6, and the 2 extra steps make 8, or 48 units.
        e.Step(int(40.0f / c.speed / 0.02f) + 2, 0.02);
        EXPECT_EQ(log.triggers, std::vector<std::string>{"wall"});
        EXPECT_EQ(wallLog.triggers, std::vector<std::string>{"projectile"});
    }
}

// One step takes the projectile from z = 8 to 14, past the crate's face at 9.5 and the mover at
// 11.5, so the hits have to come in order of distance along the path.
TEST_F(ContactTest, ProjectileReportsTheFirstThingItMeets) {
    // A crate and a mover behind it, both inside one step of flight.
    StaticBox("crate", {0, 1, 10}, {1, 1, 1});
    CharacterController& behind = Mover({0, 0, 11.5f});
    behind.gameObject().name = "combatant";
    GameObject& p = Projectile({0, 1, 8}, {0, 0, 300});
    auto& log = p.AddComponent<ContactLog>();
    // The first callback deactivates the projectile, which must also cancel the hit on the mover
    // still ahead in the same step.
    log.switchOffOnHit = true;
    auto& behindLog = behind.gameObject().AddComponent<ContactLog>();
    Steps(3);
    EXPECT_EQ(log.triggers, std::vector<std::string>{"crate"});
    EXPECT_TRUE(behindLog.triggers.empty());
}

TEST_F(ContactTest, ProjectileHitsAMoverCapsuleAtSpeed) {
    CharacterController& cc = Mover({0, 0, 30});
    cc.gameObject().name = "combatant";
    GameObject& p = Projectile({0, 1, 0}, {0, 0, 300});
    auto& log = p.AddComponent<ContactLog>();
    auto& victim = cc.gameObject().AddComponent<ContactLog>();
    Steps(10);
    EXPECT_EQ(log.triggers, std::vector<std::string>{"combatant"});
    EXPECT_EQ(victim.triggers, std::vector<std::string>{"projectile"});
}

TEST_F(ContactTest, TriggerEnterFiresOncePerOverlap) {
    GameObject& zone = StaticBox("zone", {0, 0, 0}, {2, 2, 2});
    zone.GetComponent<BoxCollider>()->isTrigger = true;
    auto& zoneLog = zone.AddComponent<ContactLog>();
    GameObject& body = DynamicBox("body", {0, 0, 0}, Vector3{0.5f});
    body.GetComponent<Rigidbody>()->useGravity = false;
    auto& bodyLog = body.AddComponent<ContactLog>();
    Steps(20);
    EXPECT_EQ(zoneLog.triggers.size(), 1u) << "staying inside does not repeat the event";
    EXPECT_EQ(bodyLog.triggers, std::vector<std::string>{"zone"});
    EXPECT_TRUE(zoneLog.collisions.empty());
    body.transform().SetPosition({10, 0, 0});
    // These steps let the world see the overlap end before the body returns.
    Steps(6);
    body.transform().SetPosition({0, 0, 0});
    Steps(3);
    EXPECT_EQ(zoneLog.triggers.size(), 2u) << "leaving and coming back is a new overlap";
}

// Only a is a trigger; b is a solid box. Neither has a Rigidbody, and the overlapping pair stays
// silent, unlike the zone in the test above, which reports a box that has one.
TEST_F(ContactTest, StaticTriggersDoNotReportEachOther) {
    GameObject& a = StaticBox("a", {0, 0, 0}, {2, 2, 2});
    GameObject& b = StaticBox("b", {0.5f, 0, 0}, {2, 2, 2});
    a.GetComponent<BoxCollider>()->isTrigger = true;
    auto& log = a.AddComponent<ContactLog>();
    b.AddComponent<ContactLog>();
    Steps(5);
    EXPECT_TRUE(log.triggers.empty());
}

TEST_F(ContactTest, CollisionEnterGivesTheHeightAtFirstContact) {
    Floor();
    GameObject& loot = DynamicBox("loot", {0, 3, 0}, Vector3{0.5f});
    auto& log = loot.AddComponent<ContactLog>();
    auto& floorLog = scene().Find("floor")->AddComponent<ContactLog>();
    Steps(150);
    // A failure here ends the test, because the checks below read log.first, which only a first
    // collision fills. The fall of 2.75 takes about 0.75 s of the 3 s run, so the loot spends the
    // rest of it lying on the floor.
    ASSERT_EQ(log.collisions, std::vector<std::string>{"floor"}) << "one event, not one per step of resting";
    EXPECT_EQ(floorLog.collisions, std::vector<std::string>{"loot"});
    EXPECT_NEAR(log.heightAtFirst.y, 0.25f, 0.1f);
    EXPECT_NEAR(log.first.point.y, 0.0f, 0.05f);
    EXPECT_GT(log.first.normal.y, 0.9f) << "the normal points from the floor to the loot";
    EXPECT_EQ(log.first.tag(), "Untagged");
    EXPECT_LT(log.first.relativeVelocity.y, 0.0f);
}

TEST_F(ContactTest, SwitchingOffInACallbackStopsLaterEvents) {
    // The first callback switches the body off; the other side never hears of it.
    Floor();
    // The centre at 0.45 with a half side of 0.5 puts the box 0.05 into the floor, so they touch
    // from the first step.
    GameObject& a = DynamicBox("a", {0, 0.45f, 0}, Vector3{1.0f});
    auto& log = a.AddComponent<ContactLog>();
    log.switchOffOnHit = true;
    Steps(3);
    EXPECT_EQ(log.collisions.size(), 1u);
    EXPECT_FALSE(a.GetComponent<BoxCollider>()->inWorld());
}

}  // namespace
}  // namespace physicstest
