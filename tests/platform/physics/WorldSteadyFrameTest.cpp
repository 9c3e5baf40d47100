// A steady match frame allocates nothing in the physics and navigation services: bodies
// stepping, projectiles recycled, movers moving, queries into reused buffers, agents placed
// and given their destinations.
#include <gtest/gtest.h>

#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace eng;

// A moving actor that calls the physics and navigation services on every Update, so that a
// per-frame allocation in any of them shows up in the count. The test fills in the pointers after
// AddComponent; Update uses them without a null check.
class Bot : public Behaviour {
public:
    CharacterController* cc = nullptr;
    NavMeshAgent* agent = nullptr;
    GameObject* shot = nullptr;
    std::vector<Collider*> found;
    int frame = 0;
    void Update() override {
        ++frame;
        // The factor 0.1 scales the whole vector: each frame moves 0.1 sideways, along a heading
        // that comes round in about 63 frames, and 0.1 down, which keeps the controller pressed to
        // the floor.
        cc->Move(Vector3{std::sin(frame * 0.1f), -1.0f, std::cos(frame * 0.1f)} * 0.1f);
        // The agent sits on its own object, so it is brought to the bot first; the check below
        // then applies to the new position.
        agent->transform().SetPosition(transform().position());
        if (agent->isOnNavMesh()) agent->SetDestination({15, 0, 15});
        RaycastHit hit;
        // Only what the query costs counts here, not what it finds.
        static_cast<void>(Physics().Raycast(transform().position() + Vector3{0, 1, 0}, transform().forward(), hit, 50.0f));
        Physics().OverlapSphere(transform().position(), 3.0f, found);
        if (frame % 10 == 0) {
            // Re-fire the pooled projectile: off, placed, on, pushed.
            shot->SetActive(false);
            shot->transform().SetPosition(transform().position() + Vector3{0, 1, 0});
            shot->SetActive(true);
            // With a mass of 0.02 the force of 6 gives an acceleration of 300.
            shot->GetComponent<Rigidbody>()->AddForce({0, 0, 6}, ForceMode::Force);
        }
    }
};

TEST(WorldSteadyFrame, AllocatesNothing) {
    testsupport::TestEngine t;
    InstallPhysics(t.engine());
    InstallNavigation(t.engine(), {});
    t.Load([](Scene& s) {
        GameObject& floor = s.CreateObject("floor");
        // The floor is 1 thick, so a centre at -0.5 puts its top at y = 0.
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().size = {60, 1, 60};
        GameObject& crate = s.CreateObject("crate");
        crate.transform().SetPosition({3, 0.5f, 3});
        crate.AddComponent<BoxCollider>();
        for (int i = 0; i < 10; ++i) {
            GameObject& loot = s.CreateObject("loot");
            loot.transform().SetPosition({-10.0f + i, 2, -5});
            loot.AddComponent<BoxCollider>().size = Vector3{0.5f};
            loot.AddComponent<Rigidbody>();
        }
        EXPECT_TRUE(s.Service<Navigation>().Build());
        for (int i = 0; i < 5; ++i) {
            GameObject& go = s.CreateObject("bot");
            go.transform().SetPosition({-10.0f + 4 * i, 0.1f, 0});
            auto& bot = go.AddComponent<Bot>();
            bot.cc = &go.AddComponent<CharacterController>();
            bot.cc->center = {0, 1, 0};
            // Room for more than the scene's 22 colliders and controllers, so the vector need not
            // grow while frames are measured.
            bot.found.reserve(64);
            GameObject& a = s.CreateObject("agent");
            bot.agent = &a.AddComponent<NavMeshAgent>();
            GameObject& shot = s.CreateObject("shot");
            auto& sc = shot.AddComponent<SphereCollider>();
            sc.radius = 0.05f;
            sc.isTrigger = true;
            auto& rb = shot.AddComponent<Rigidbody>();
            rb.useGravity = false;
            rb.mass = 0.02f;
            bot.shot = &shot;
        }
    });
    t.Step(60);  // warm up pools and buffers
    // Counting starts only now: scene setup and first-use growth are not part of a steady frame.
    // Each bot still re-fires its shot six times within the 60 measured frames.
    testsupport::AllocationScope scope;
    t.Step(60);
    EXPECT_EQ(scope.count(), 0u);
}

}  // namespace
