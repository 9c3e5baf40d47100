#pragma once
// Small scenes for the physics tests: a headless engine with physics, and one-line makers
// for the static and moving pieces the tests put in it.
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collision.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/TestEngine.h"

namespace physicstest {

using namespace eng;

// Counts the contacts an object receives and keeps the first of each kind.
class ContactLog : public Behaviour {
public:
    std::vector<std::string> triggers;  // names of the other objects, in order
    std::vector<std::string> collisions;
    Collision first;
    Vector3 heightAtFirst{0.0f};
    bool switchOffOnHit = false;
    void OnTriggerEnter(Collider& other) override {
        triggers.push_back(other.gameObject().name);
        if (switchOffOnHit) gameObject().SetActive(false);
    }
    void OnCollisionEnter(const Collision& c) override {
        if (collisions.empty()) {
            first = c;
            heightAtFirst = transform().position();
        }
        collisions.push_back(c.gameObject->name);
        if (switchOffOnHit) gameObject().SetActive(false);
    }
};

class PhysicsScene : public ::testing::Test {
protected:
    PhysicsScene() {
        InstallPhysics(t.engine());
        t.Load();
    }
    Scene& scene() { return t.scene(); }
    PhysicsWorld& world() { return scene().Service<PhysicsWorld>(); }
    // Exactly `n` fixed steps.
    void Steps(int n) { t.Step(n, Time::kFixedDeltaTime); }

    GameObject& StaticBox(const char* name, Vector3 center, Vector3 size) {
        GameObject& go = scene().CreateObject(name);
        go.transform().SetPosition(center);
        go.AddComponent<BoxCollider>().size = size;
        return go;
    }
    // A floor whose top is y = 0.
    GameObject& Floor(float half = 50.0f) { return StaticBox("floor", {0, -0.5f, 0}, {2 * half, 1, 2 * half}); }
    GameObject& DynamicBox(const char* name, Vector3 center, Vector3 size = Vector3{1.0f}, float mass = 1.0f) {
        GameObject& go = scene().CreateObject(name);
        go.transform().SetPosition(center);
        go.AddComponent<BoxCollider>().size = size;
        go.AddComponent<Rigidbody>().mass = mass;
        return go;
    }
    // A small trigger sphere flying without gravity, like a pooled projectile.
    GameObject& Projectile(Vector3 at, Vector3 velocity, float radius = 0.05f) {
        GameObject& go = scene().CreateObject("projectile");
        go.transform().SetPosition(at);
        auto& s = go.AddComponent<SphereCollider>();
        s.radius = radius;
        s.isTrigger = true;
        auto& rb = go.AddComponent<Rigidbody>();
        rb.useGravity = false;
        rb.mass = 0.1f;
        rb.SetVelocity(velocity);
        return go;
    }
    CharacterController& Mover(Vector3 feet) {
        GameObject& go = scene().CreateObject("mover");
        auto& cc = go.AddComponent<CharacterController>();
        cc.center = {0, 1, 0};
        go.transform().SetPosition(feet + Vector3{0, cc.skinWidth, 0});
        return cc;
    }

    testsupport::TestEngine t;
};

}  // namespace physicstest
