// The capsule mover: sliding, steps, slopes, the grounded flag and switching it off.
#include <cmath>

#include "tests/platform/physics/PhysicsFixture.h"

namespace physicstest {
namespace {

class MoverTest : public PhysicsScene {
protected:
    // Walks `frames` frames of 1/30 s at `velocity` with the game's constant fall of 30/s.
    void Walk(CharacterController& cc, Vector3 velocity, int frames) {
        for (int i = 0; i < frames; ++i) {
            cc.Move((velocity + Vector3{0, -30, 0}) * (1.0f / 30.0f));
            t.Step(1);
        }
    }
    float Feet(CharacterController& cc) { return cc.transform().position().y; }
    // A ramp rising along +Z by `degrees`, its low edge at z = 2, as a triangle mesh.
    void Ramp(float degrees) {
        GameObject& go = scene().CreateObject("ramp");
        auto mesh = std::make_shared<TriangleMesh>();
        const float len = 20.0f, rise = len * std::tan(degrees * kDeg2Rad);
        mesh->vertices = {{-5, 0, 2}, {5, 0, 2}, {5, rise, 2 + len}, {-5, rise, 2 + len}};
        mesh->indices = {0, 2, 1, 0, 3, 2};
        go.AddComponent<MeshCollider>().mesh = mesh;
    }
};

TEST_F(MoverTest, StandsOnTheFloorGroundedWithoutSinkingOrJitter) {
    Floor();
    CharacterController& cc = Mover({0, 0, 0});
    Walk(cc, {0, 0, 0}, 5);
    EXPECT_TRUE(cc.isGrounded());
    const float y = Feet(cc);
    EXPECT_NEAR(y, cc.skinWidth, 0.02f);
    Walk(cc, {0, 0, 0}, 60);
    EXPECT_FLOAT_EQ(Feet(cc), y);
}

TEST_F(MoverTest, GroundedOnlyOnGround) {
    Floor(5.0f);
    CharacterController& cc = Mover({0, 10, 0});
    cc.Move({0, -0.5f, 0});
    EXPECT_FALSE(cc.isGrounded()) << "in the air";
    // Falling beside a wall is not standing.
    StaticBox("wall", {0, 5, 1.0f}, {4, 20, 1});
    cc.Move({0, -0.5f, 2});
    EXPECT_FALSE(cc.isGrounded());
    Walk(cc, {0, 0, 0}, 20);
    EXPECT_TRUE(cc.isGrounded());
    // Walking off the edge of the floor.
    Walk(cc, {-10, 0, 0}, 30);
    EXPECT_FALSE(cc.isGrounded());
    EXPECT_LT(Feet(cc), -1.0f);
}

TEST_F(MoverTest, SlidesAlongAWallInsteadOfStopping) {
    Floor();
    StaticBox("wall", {0, 1, 3}, {20, 4, 1});  // face at z = 2.5
    CharacterController& cc = Mover({0, 0, 0});
    Walk(cc, {0, 0, 0}, 2);
    // Diagonally into the wall: z stops at the face, x keeps going.
    Walk(cc, {3, 0, 3}, 30);
    const Vector3 p = cc.transform().position();
    EXPECT_NEAR(p.z, 2.5f - cc.radius - cc.skinWidth, 0.05f);
    EXPECT_NEAR(p.x, 3.0f, 0.1f);
    EXPECT_TRUE(cc.isGrounded());
}

// Someone in the way, standing or coming the other way, square on or a little to one side:
// the walker gets round them at about its pace (and the oncoming one round it), never
// through them.
TEST_F(MoverTest, WalksRoundOthersInTheWay) {
    Floor();
    struct Case {
        float offset;
        bool oncoming;
    };
    for (const Case c : {Case{0.0f, false}, Case{0.05f, false}, Case{0.2f, false}, Case{0.0f, true}, Case{0.05f, true}}) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset << (c.oncoming ? " oncoming" : " standing"));
        CharacterController& a = Mover({0, 0, 0});
        CharacterController& b = Mover({c.offset, 0, 3});
        t.Step(1);
        float closest = 1e9f;
        for (int i = 0; i < 90; ++i) {  // three seconds at a shamble of 1.5 a second
            a.Move((Vector3{0, -30, 1.5f}) * (1.0f / 30.0f));
            b.Move((Vector3{0, -30, c.oncoming ? -1.5f : 0.0f}) * (1.0f / 30.0f));
            t.Step(1);
            const Vector3 d = a.transform().position() - b.transform().position();
            closest = std::min(closest, std::sqrt(d.x * d.x + d.z * d.z));
        }
        EXPECT_GT(a.transform().position().z, 3.8f) << "past the other";
        if (c.oncoming) {
            EXPECT_LT(b.transform().position().z, -0.8f) << "the other past it";
        }
        EXPECT_GT(closest, a.radius + b.radius - 0.01f);
        scene().Destroy(a.gameObject());
        scene().Destroy(b.gameObject());
        t.Step(1);
    }
}

TEST_F(MoverTest, ClimbsSmallStepsAndStopsAtTallOnes) {
    struct Case {
        float step;
        bool climbs;
    } cases[] = {{0.1f, true}, {0.3f, true}, {0.5f, false}, {1.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        testsupport::TestEngine e;
        InstallPhysics(e.engine());
        Scene& s = e.Load();
        GameObject& floor = s.CreateObject("floor");
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().size = {40, 1, 40};
        GameObject& step = s.CreateObject("step");
        step.transform().SetPosition({0, c.step * 0.5f, 6});
        step.AddComponent<BoxCollider>().size = {10, c.step, 6};  // front face at z = 3
        GameObject& go = s.CreateObject("mover");
        auto& cc = go.AddComponent<CharacterController>();
        cc.center = {0, 1, 0};
        go.transform().SetPosition({0, 0.1f, 0});
        for (int i = 0; i < 45; ++i) {
            cc.Move(Vector3{0, -30, 3} * (1.0f / 30.0f));
            e.Step(1);
        }
        const Vector3 p = go.transform().position();
        if (c.climbs) {
            EXPECT_GT(p.z, 4.0f);
            EXPECT_NEAR(p.y, c.step + cc.skinWidth, 0.03f);
        } else {
            EXPECT_GT(p.z, 3.0f - cc.radius - cc.skinWidth - 0.05f);
            EXPECT_LE(p.z, 3.0f - cc.radius + 1e-3f) << "in front of the step, not inside it";
            EXPECT_NEAR(p.y, cc.skinWidth, 0.03f);
        }
        EXPECT_TRUE(cc.isGrounded());
    }
}

TEST_F(MoverTest, StandsOnARampUnderTheSlopeLimitAndSlidesOffASteepOne) {
    struct Case {
        float degrees;
        bool holds;
    } cases[] = {{20.0f, true}, {40.0f, true}, {60.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        testsupport::TestEngine e;
        InstallPhysics(e.engine());
        Scene& s = e.Load();
        GameObject& go = s.CreateObject("ramp");
        auto mesh = std::make_shared<TriangleMesh>();
        const float rise = 20.0f * std::tan(c.degrees * kDeg2Rad);
        mesh->vertices = {{-5, 0, -10}, {5, 0, -10}, {5, rise, 10}, {-5, rise, 10}};
        mesh->indices = {0, 2, 1, 0, 3, 2};
        go.AddComponent<MeshCollider>().mesh = mesh;
        GameObject& m = s.CreateObject("mover");
        auto& cc = m.AddComponent<CharacterController>();
        cc.center = {0, 1, 0};
        m.transform().SetPosition({0, rise * 0.5f + 2.0f, 0});
        for (int i = 0; i < 10; ++i) {
            cc.Move(Vector3{0, -30, 0} * (1.0f / 30.0f));
            e.Step(1);
        }
        const Vector3 settled = m.transform().position();
        for (int i = 0; i < 30; ++i) {
            cc.Move(Vector3{0, -30, 0} * (1.0f / 30.0f));
            e.Step(1);
        }
        const Vector3 p = m.transform().position();
        EXPECT_EQ(cc.isGrounded(), c.holds);
        if (c.holds) {
            EXPECT_NEAR(glm::length(p - settled), 0.0f, 1e-4f) << "no creeping down a walkable slope";
            EXPECT_GT(p.y, rise * 0.5f - 0.2f);
        } else {
            EXPECT_LT(p.z, settled.z - 0.5f) << "slides down";
        }
    }
}

TEST_F(MoverTest, WalksUpAWalkableRamp) {
    Floor();
    Ramp(25.0f);
    CharacterController& cc = Mover({0, 0, 0});
    Walk(cc, {0, 0, 3}, 90);
    const Vector3 p = cc.transform().position();
    EXPECT_GT(p.z, 6.0f);
    EXPECT_NEAR(p.y, (p.z - 2.0f) * std::tan(25.0f * kDeg2Rad), 0.35f);
    EXPECT_TRUE(cc.isGrounded());
}

TEST_F(MoverTest, PushedOutOfGeometryItWasPlacedIn) {
    Floor();
    StaticBox("crate", {0, 1, 0.6f}, {2, 2, 1});  // overlaps the capsule by 0.4
    CharacterController& cc = Mover({0, 0, 0});
    cc.Move({0, -0.1f, 0});
    EXPECT_LT(cc.transform().position().z, 0.1f - cc.radius + 0.01f);
}

TEST_F(MoverTest, DisabledMoverNeitherMovesNorBlocks) {
    Floor();
    CharacterController& cc = Mover({0, 0, 10});
    cc.gameObject().name = "combatant";
    cc.SetEnabled(false);
    const Vector3 at = cc.transform().position();
    EXPECT_FALSE(cc.Move({5, 0, 0}));
    EXPECT_EQ(cc.transform().position(), at);
    GameObject& p = Projectile({0, 1, 0}, {0, 0, 300});
    auto& log = p.AddComponent<ContactLog>();
    Steps(10);
    EXPECT_TRUE(log.triggers.empty());
    RaycastHit hit;
    EXPECT_FALSE(world().Raycast({0, 1, 0}, {0, 0, 1}, hit));
    // Switched on again it blocks both.
    cc.SetEnabled(true);
    EXPECT_TRUE(world().Raycast({0, 1, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject->name, "combatant");
}

// A level ground given as flat moves its movers as its triangles did: falling onto it, sunk
// into it, walking about, past another mover and out of one put into it, into a wall, up a
// ramp and a step, and off its edge where it stops being flat.
TEST(FlatGroundTest, MovesAsWithItsTriangles) {
    struct Frame {
        Vector3 at;
        bool grounded;
    };
    int flatMoves = 0;
    auto play = [&](bool flat) {
        testsupport::TestEngine e;
        InstallPhysics(e.engine());
        Scene& s = e.Load();
        // Off the origin, so that no path runs along the seam of its two triangles (where
        // Bullet's sweeps can slip between them).
        GameObject& ground = s.CreateObject("ground");
        ground.transform().SetPosition({0.37f, 0.0f, 0.61f});
        auto mesh = std::make_shared<TriangleMesh>();
        mesh->vertices = {{-15, 0, -15}, {15, 0, -15}, {15, 0, 15}, {-15, 0, 15}, {-15, -3, -15}, {-15, -3, 15}};
        mesh->indices = {0, 2, 1, 0, 3, 2, 0, 4, 5, 0, 5, 3};  // the top and its west face
        MeshCollider& solid = ground.AddComponent<MeshCollider>();
        solid.mesh = mesh;
        if (flat)
            s.Service<PhysicsWorld>().SetFlatGround({Ref<Collider>(solid), 0.0f, [&](Vector2 xz, float margin) {
                                                         const bool on = std::max(std::abs(xz.x - 0.37f), std::abs(xz.y - 0.61f)) + margin <= 15.0f;
                                                         flatMoves += on ? 1 : 0;
                                                         return on;
                                                     }});
        auto box = [&](Vector3 c, Vector3 size) {
            GameObject& go = s.CreateObject("box");
            go.transform().SetPosition(c);
            go.AddComponent<BoxCollider>().size = size;
        };
        box({0, 1, 6}, {8, 2, 1});         // a wall
        box({-6, 0.1f, -6}, {3, 0.2f, 3});  // a step
        GameObject& ramp = s.CreateObject("ramp");
        auto slope = std::make_shared<TriangleMesh>();
        slope->vertices = {{5, 0, -8}, {9, 0, -8}, {9, 2, -2}, {5, 2, -2}};
        slope->indices = {0, 2, 1, 0, 3, 2};
        ramp.AddComponent<MeshCollider>().mesh = slope;
        auto mover = [&](Vector3 at) -> CharacterController& {
            GameObject& go = s.CreateObject("mover");
            auto& cc = go.AddComponent<CharacterController>();
            cc.center = {0, 1, 0};
            go.transform().SetPosition(at);
            return cc;
        };
        CharacterController& other = mover({2, 0.1f, 2});
        CharacterController& cc = mover({0, 3.3f, 0});
        e.Step(1);  // the world takes the new shapes in
        std::vector<Frame> frames;
        auto walk = [&](Vector3 v, int n) {
            for (int i = 0; i < n; ++i) {
                cc.Move((v + Vector3{0, -30, 0}) * (1.0f / 30.0f));
                other.Move(Vector3{0, -30, 0} * (1.0f / 30.0f));
                e.Step(1);
                frames.push_back({cc.transform().position(), cc.isGrounded()});
            }
        };
        walk({0, 0, 0}, 20);      // the drop
        walk({3, 0, 3}, 30);      // past the other one and along the wall
        cc.transform().SetPosition({0, -0.3f, 0});
        walk({0, 0, 0}, 5);       // sunk in, pushed out
        other.transform().SetPosition(cc.transform().position() + Vector3{0.6f, 0.2f, 0.1f});
        walk({0, 0, 0}, 5);       // the other one put half into it: they part
        walk({-3, 0, -3}, 40);    // onto the step
        walk({4, 0, -1}, 30);     // over to the ramp
        walk({0, 0, 3}, 30);      // up it
        walk({-6, 0, 0}, 120);    // off the west edge
        return frames;
    };
    const std::vector<Frame> meshed = play(false), flat = play(true);
    EXPECT_GT(flatMoves, 100) << "most moves took the plane";
    ASSERT_EQ(meshed.size(), flat.size());
    for (size_t i = 0; i < meshed.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(glm::distance(meshed[i].at, flat[i].at), 0.0f, 1e-3f);
        EXPECT_EQ(meshed[i].grounded, flat[i].grounded);
    }
    EXPECT_LT(flat.back().at.y, -1.0f) << "fell off the edge";
}

TEST_F(MoverTest, WorldBoundsFollowTheCapsule) {
    CharacterController& cc = Mover({3, 0, 4});
    cc.Move({1, 0, 0});
    const Bounds b = cc.bounds();
    const Vector3 p = cc.transform().position();
    EXPECT_NEAR(b.center.x, p.x, 1e-3f);
    EXPECT_NEAR(b.center.y, p.y + 1.0f, 1e-3f);
    EXPECT_NEAR(b.size().y, cc.height, 0.1f);
    EXPECT_NEAR(b.size().x, 2 * cc.radius, 0.1f);
}

}  // namespace
}  // namespace physicstest
