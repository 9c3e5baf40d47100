#pragma once
// Moves the collider on the same object with physics: mass, drag, gravity, forces.
//
// The body is simulated in the fixed step (0.02 s of scaled time) and writes its pose to the
// transform after each step; writing the transform yourself teleports it (velocity is kept).
// Forces and impulses given at any time are kept and applied in the next fixed step, also
// when frames pass without one. A kinematic body is moved only by its transform and pushes
// dynamic bodies; switching isKinematic keeps the pose. The body uses the first collider on
// its object (not a MeshCollider); without one, nothing is simulated and forces wait.
// Disabling or destroying the Rigidbody removes the body: the collider stays, static.
#include "platform/core/Behaviours.h"

namespace eng {

struct PhysicsBody;

enum class ForceMode {
    Force,           // continuous, mass-dependent: dv = F * dt / m over the next step
    Acceleration,    // continuous, mass-independent: dv = a * dt
    Impulse,         // instant, mass-dependent: dv = J / m
    VelocityChange,  // instant: dv given
};

class Rigidbody : public Behaviour {
public:
    // Kilograms; values below 1e-4 count as 1e-4.
    float mass = 1.0f;
    // Velocity lost per second, as a fraction (0 = none): v *= 1 - drag * dt each step.
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;

    bool isKinematic() const { return kinematic_; }
    void SetKinematic(bool on);

    Vector3 velocity() const;
    void SetVelocity(Vector3 v);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 degreesPerSecond);
    // World position of the body (the collider's centre).
    Vector3 position() const;
    bool isSleeping() const;

    // Ignored while kinematic. NaN or infinite components are dropped.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // A push away from `explosionPosition`, scaled linearly from `explosionForce` at the
    // centre to 0 at `explosionRadius` (nothing beyond it; a radius of 0 reaches any distance
    // without falloff). The push comes from a point `upwardsModifier` below the explosion, so
    // a positive modifier lifts the body. Distance is measured to the body's centre.
    void AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

    // Physics world side.
    PhysicsBody* body() const { return body_; }
    // Velocity change waiting for the next step; taken (and cleared) by the world.
    Vector3 TakePendingVelocityChange();

private:
    friend class PhysicsWorld;
    PhysicsBody* body_ = nullptr;
    bool kinematic_ = false;
    Vector3 velocity_{0.0f};  // kept while there is no body
    Vector3 angularVelocity_{0.0f};
    Vector3 pendingDv_{0.0f};
};

}  // namespace eng
