// Bodies under gravity, forces, explosions, kinematic switching and removal.
#include "tests/platform/physics/PhysicsFixture.h"

namespace physicstest {
namespace {

using RigidbodyTest = PhysicsScene;

TEST_F(RigidbodyTest, FallingBoxLandsAndRestsOnTheFloor) {
    Floor();
    GameObject& box = DynamicBox("box", {0, 5, 0});
    Steps(150);
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.03f);
    EXPECT_LT(glm::length(box.GetComponent<Rigidbody>()->velocity()), 0.05f);
    Steps(50);
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.03f) << "it must not sink or jitter";
}

TEST_F(RigidbodyTest, FallFollowsGravityAndDisabledGravityFloats) {
    GameObject& falling = DynamicBox("falling", {0, 100, 0});
    GameObject& floating = DynamicBox("floating", {5, 100, 0});
    floating.GetComponent<Rigidbody>()->useGravity = false;
    Steps(50);  // one second
    EXPECT_NEAR(falling.GetComponent<Rigidbody>()->velocity().y, -9.81f, 0.05f);
    // The exact fall is 4.905, but steps that raise the speed before moving give 9.81 * 0.0004 *
    // (1 + ... + 50) = 5.00, so the margin must cover about 0.1.
    EXPECT_NEAR(falling.transform().position().y, 100.0f - 0.5f * 9.81f, 0.15f);
    EXPECT_FLOAT_EQ(floating.transform().position().y, 100.0f);
}

TEST_F(RigidbodyTest, ContinuousForceGivesForceTimesStepOverMass) {
    // A launch: one push of 100 in the continuous mode on a 0.02 kg body gives 100 units/s.
    GameObject& shot = DynamicBox("shot", {0, 10, 0}, Vector3{0.1f}, 0.02f);
    auto& rb = *shot.GetComponent<Rigidbody>();
    rb.useGravity = false;
    rb.AddForce({0, 0, 100.0f});
    // Frames shorter than a fixed step run none; the force waits for the next one.
    t.Step(1, 0.005);
    EXPECT_FLOAT_EQ(rb.velocity().z, 0.0f);
    // Five frames of 0.005 s make 0.025 s, enough for exactly one fixed step of 0.02 s, which uses
    // up the waiting force: 100 * 0.02 / 0.02 = 100.
    t.Step(4, 0.005);
    EXPECT_NEAR(rb.velocity().z, 100.0f, 1e-3f);
    Steps(5);
    EXPECT_NEAR(rb.velocity().z, 100.0f, 1e-3f) << "the force applies over one step only";
}

TEST_F(RigidbodyTest, ImpulseAndVelocityChangeModes) {
    GameObject& a = DynamicBox("a", {0, 10, 0}, Vector3{1.0f}, 2.0f);
    GameObject& b = DynamicBox("b", {5, 10, 0}, Vector3{1.0f}, 2.0f);
    for (GameObject* go : {&a, &b}) go->GetComponent<Rigidbody>()->useGravity = false;
    a.GetComponent<Rigidbody>()->AddForce({4, 0, 0}, ForceMode::Impulse);
    b.GetComponent<Rigidbody>()->AddForce({4, 0, 0}, ForceMode::VelocityChange);
    Steps(1);
    // An impulse is divided by the mass, 4 / 2 = 2, while a velocity change ignores it and gives
    // the full 4.
    EXPECT_NEAR(a.GetComponent<Rigidbody>()->velocity().x, 2.0f, 1e-4f);
    EXPECT_NEAR(b.GetComponent<Rigidbody>()->velocity().x, 4.0f, 1e-4f);
}

TEST_F(RigidbodyTest, ExplosionFallsOffLinearlyAndStopsAtTheRadius) {
    struct Case {
        float distance, expectedSpeed;
    } cases[] = {{0.0f, 10.0f}, {2.5f, 7.5f}, {5.0f, 5.0f}, {9.0f, 1.0f}, {10.5f, 0.0f}, {30.0f, 0.0f}};
    // Bodies far apart on the x axis; the blast at the origin, radius 10, power 10 as an
    // impulse on 1 kg, so the speed is the scaled power.
    std::vector<Rigidbody*> bodies;
    // The expected speeds follow 10 * (1 - distance / 10), so 2.5 gives 7.5 and 9 gives 1. Beyond
    // the radius the result has to be held at zero: at 10.5 the formula alone would give -0.5 and
    // pull the body in.
    for (const Case& c : cases) {
        GameObject& go = DynamicBox("b", {c.distance, 0, 0}, Vector3{0.1f});
        go.GetComponent<Rigidbody>()->useGravity = false;
        bodies.push_back(go.GetComponent<Rigidbody>());
    }
    for (Rigidbody* rb : bodies) rb->AddExplosionForce(10.0f, {0, 0, 0}, 10.0f, 0.0f, ForceMode::Impulse);
    Steps(1);
    for (size_t i = 0; i < bodies.size(); ++i) {
        SCOPED_TRACE(cases[i].distance);
        EXPECT_NEAR(glm::length(bodies[i]->velocity()), cases[i].expectedSpeed, 1e-3f);
        // At distance 0 there is no direction away from the blast, so only the speed is checked
        // there.
        if (cases[i].distance > 0.0f && cases[i].expectedSpeed > 0.0f) {
            EXPECT_GT(bodies[i]->velocity().x, 0.0f);
        }
    }
}

TEST_F(RigidbodyTest, UpwardsModifierLiftsTheBody) {
    GameObject& go = DynamicBox("b", {4, 0, 0}, Vector3{0.1f});
    auto& rb = *go.GetComponent<Rigidbody>();
    rb.useGravity = false;
    // The modifier of 3 lowers the point the push comes from but not the distance used for the
    // falloff: 10 * (1 - 4/10) = 6. With the shifted distance of 5 it would be 5.
    rb.AddExplosionForce(10.0f, {0, 0, 0}, 10.0f, 3.0f, ForceMode::Impulse);
    Steps(1);
    // Pushed from (0, -3, 0): the direction is (4, 3)/5, the falloff from the real distance 4.
    EXPECT_NEAR(rb.velocity().x, 6.0f * 0.8f, 1e-3f);
    EXPECT_NEAR(rb.velocity().y, 6.0f * 0.6f, 1e-3f);
}

TEST_F(RigidbodyTest, KinematicToggleKeepsThePoseAndHolds) {
    GameObject& go = DynamicBox("b", {0, 10, 0});
    auto& rb = *go.GetComponent<Rigidbody>();
    Steps(10);
    const Vector3 at = go.transform().position();
    rb.SetKinematic(true);
    EXPECT_EQ(go.transform().position(), at);
    Steps(20);
    EXPECT_EQ(go.transform().position(), at) << "a kinematic body does not fall";
    // The speed of about 2 gained in ten steps of falling is dropped by the switch, not kept for
    // later.
    EXPECT_EQ(rb.velocity(), Vector3{0.0f});
    rb.AddForce({0, 1000, 0});
    rb.SetKinematic(false);
    EXPECT_EQ(go.transform().position(), at);
    Steps(1);
    EXPECT_LT(go.transform().position().y, at.y) << "falls again from rest, the ignored force gone";
    // One step from rest falls 9.81 * 0.02 * 0.02 = 0.004. With the old speed of about 1.96 it
    // would fall over 0.04.
    EXPECT_GT(go.transform().position().y, at.y - 0.01f);
}

TEST_F(RigidbodyTest, WritingTheTransformTeleportsAndKeepsVelocity) {
    GameObject& go = DynamicBox("b", {0, 10, 0});
    auto& rb = *go.GetComponent<Rigidbody>();
    rb.useGravity = false;
    rb.SetVelocity({1, 0, 0});
    Steps(5);
    go.transform().SetPosition({50, 20, 0});
    Steps(1);
    // The written position is where the step starts, and the kept velocity of 1 adds 0.02 to it.
    EXPECT_NEAR(go.transform().position().x, 50.02f, 1e-4f);
    EXPECT_NEAR(go.transform().position().y, 20.0f, 1e-4f);
    EXPECT_NEAR(rb.velocity().x, 1.0f, 1e-4f);
}

TEST_F(RigidbodyTest, RemovingTheBodyLeavesAStaticCollider) {
    Floor();
    GameObject& loot = DynamicBox("loot", {0, 3, 0});
    Steps(5);
    scene().Destroy(*loot.GetComponent<Rigidbody>());
    t.Step(1, 0.0);  // end of frame: the component goes
    // Read only once the body is gone. The frame above has no length, so the loot falls no further
    // in it and must now hang in mid-air, at about 2.94.
    const Vector3 at = loot.transform().position();
    Steps(30);
    EXPECT_EQ(loot.transform().position(), at);
    EXPECT_EQ(loot.GetComponent<BoxCollider>()->attachedRigidbody(), nullptr);
    // Still a collider that others land on.
    GameObject& other = DynamicBox("other", {0, at.y + 3, 0});
    Steps(100);
    // Both boxes have a side of 1, so their centres end up 1 apart.
    EXPECT_NEAR(other.transform().position().y, at.y + 1.0f, 0.05f);
}

TEST_F(RigidbodyTest, InactiveObjectLeavesTheWorldAndComesBack) {
    GameObject& go = DynamicBox("b", {0, 10, 0});
    // The collider and the Rigidbody make one body between them, counted as soon as they are
    // added, without a step.
    EXPECT_EQ(world().bodyCount(), 1u);
    go.SetActive(false);
    EXPECT_EQ(world().bodyCount(), 0u);
    Steps(10);
    EXPECT_EQ(go.transform().position().y, 10.0f);
    go.SetActive(true);
    Steps(10);
    EXPECT_LT(go.transform().position().y, 10.0f);
}

}  // namespace
}  // namespace physicstest
