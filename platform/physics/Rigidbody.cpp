/*
 * Holds one body's motion state and passes it between gameplay and the physics world. With a body
 * attached, velocities are read from Bullet and written to both Bullet and the kept fields;
 * without one, the kept fields answer. Forces do not reach Bullet here: they add up in
 * `pendingDv_` as a velocity change until the world takes it.
 */
#include "platform/physics/Rigidbody.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"

namespace eng {

namespace {
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

void Rigidbody::OnEnable() { Physics().Attach(*this); }
void Rigidbody::OnDisable() { Physics().Detach(*this); }

void Rigidbody::SetKinematic(bool on) {
    if (kinematic_ == on) return;
    kinematic_ = on;
    if (on) {
        velocity_ = Vector3{0.0f};
        angularVelocity_ = Vector3{0.0f};
    }
    if (body_) Physics().ApplyKinematic(*this);
}

Vector3 Rigidbody::velocity() const { return body_ ? FromBt(body_->object->getLinearVelocity()) : velocity_; }

void Rigidbody::SetVelocity(Vector3 v) {
    if (!Finite(v) || kinematic_) return;
    velocity_ = v;
    if (body_) {
        body_->object->setLinearVelocity(ToBt(v));
        // Bullet does not move a sleeping body, so without waking it the new velocity would have
        // no effect.
        body_->object->activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const {
    return body_ ? FromBt(body_->object->getAngularVelocity()) * kRad2Deg : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 degreesPerSecond) {
    if (!Finite(degreesPerSecond) || kinematic_) return;
    angularVelocity_ = degreesPerSecond;
    if (body_) {
        // Bullet works in radians per second; this class keeps and returns degrees.
        body_->object->setAngularVelocity(ToBt(degreesPerSecond * kDeg2Rad));
        body_->object->activate(true);
    }
}

Vector3 Rigidbody::position() const {
    return body_ ? FromBt(body_->object->getWorldTransform().getOrigin()) : transform().position();
}

bool Rigidbody::isSleeping() const { return body_ && !kinematic_ && !body_->object->isActive(); }

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (!Finite(force) || kinematic_) return;
    // With mass 2, a Force of 10 adds 10 * 0.02 / 2 = 0.1 to the velocity, an Impulse of 10 adds
    // 5.
    const float m = std::max(mass, 1e-4f);
    const float dt = static_cast<float>(Time::kFixedDeltaTime);
    switch (mode) {
        case ForceMode::Force: pendingDv_ += force * dt / m; break;
        case ForceMode::Acceleration: pendingDv_ += force * dt; break;
        case ForceMode::Impulse: pendingDv_ += force / m; break;
        case ForceMode::VelocityChange: pendingDv_ += force; break;
    }
}

void Rigidbody::AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    if (!std::isfinite(explosionForce) || !std::isfinite(explosionRadius) || !std::isfinite(upwardsModifier) ||
        !Finite(explosionPosition))
        return;
    const Vector3 at = position();
    const float distance = glm::length(at - explosionPosition);
    float scale = 1.0f;
    if (explosionRadius > 0.0f) {
        if (distance > explosionRadius) return;
        // At distance 2 of radius 8 the scale is 0.75.
        scale = 1.0f - distance / explosionRadius;
    }
    Vector3 from = explosionPosition - Vector3{0.0f, upwardsModifier, 0.0f};
    Vector3 dir = at - from;
    float len = glm::length(dir);
    // A body exactly on the push point has no direction, so it goes straight up.
    dir = len > 1e-6f ? dir / len : kUp;
    AddForce(dir * (explosionForce * scale), mode);
}

Vector3 Rigidbody::TakePendingVelocityChange() {
    Vector3 dv = pendingDv_;
    // Cleared on reading, so a force is not applied twice.
    pendingDv_ = Vector3{0.0f};
    return dv;
}

}  // namespace eng
