/*
 * Simulates particles in one packed array and lists the system in RenderWorld while it is enabled.
 * Update first ages and moves what is alive, then, if playing, turns elapsed time into whole
 * particles and passes the count to Emit. Emit applies the quality cap and calls Spawn, which
 * draws its random values from the system's own generator.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Renderer.h"

namespace eng {

void ParticleSystem::Awake() {
    // Each system its own stream, so effects never disturb the game's seeded generator.
    rng_ ^= static_cast<uint32_t>(gameObject().creationIndex() * 2654435761u);
    // Room for the unscaled maximum, so spawning up to it does not reallocate.
    particles_.reserve(static_cast<size_t>(std::max(maxParticles, 1)));
    if (playOnAwake) Play();
}

void ParticleSystem::OnEnable() { RenderWorld::Track(&RenderWorld::particleSystems, this, true); }
void ParticleSystem::OnDisable() { RenderWorld::Track(&RenderWorld::particleSystems, this, false); }

void ParticleSystem::Play() {
    // Calling Play on a system already playing leaves its clock and its emission remainder alone;
    // only a start from rest resets them.
    if (!playing_) {
        elapsed_ = 0.0f;
        emitDebt_ = 0.0f;
    }
    playing_ = true;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

int ParticleSystem::EffectiveMaxParticles() const {
    float budget = 1.0f;
    if (const ::eng::Renderer* r = engine().FindService<::eng::Renderer>()) budget = r->quality().particleBudget;
    // A maximum of 200 with a budget of 0.25 gives 50. Without a renderer service the budget stays
    // 1, and the result never falls below one particle.
    return std::max(1, static_cast<int>(std::floor(maxParticles * budget)));
}

float ParticleSystem::NextFloat() {
    // xorshift32: fast, and good enough to scatter sparks.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits divided by 2^24 fit a float exactly, so the result is at least 0 and stays
    // below 1.
    return (rng_ >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::Spawn() {
    const Transform& t = transform();
    // A direction inside the cone around +Y, and a start point inside the shape's sphere.
    const float angle = coneAngle * kDeg2Rad * std::sqrt(NextFloat());
    const float turn = 6.2831853f * NextFloat();
    Vector3 local{std::sin(angle) * std::cos(turn), std::cos(angle), std::sin(angle) * std::sin(turn)};
    Vector3 offset{NextFloat() * 2 - 1, NextFloat() * 2 - 1, NextFloat() * 2 - 1};
    Particle p;
    p.position = t.position() + offset * shapeRadius;
    p.velocity = t.TransformDirection(local) * startSpeed;
    p.age = 0.0f;
    // Varies the lifetime by a fifth either way, so 1.5 becomes 1.2 to 1.8 seconds and a burst
    // does not vanish all at once.
    p.lifetime = std::max(startLifetime * (0.8f + 0.4f * NextFloat()), 1e-3f);
    particles_.push_back(p);
}

void ParticleSystem::Emit(int count) {
    const int cap = EffectiveMaxParticles();
    for (int i = 0; i < count && particleCount() < cap; ++i) Spawn();
}

void ParticleSystem::Update() {
    const float dt = Time().deltaTime();
    const Vector3 gravity{0.0f, -9.81f * gravityModifier, 0.0f};
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, which avoids shifting the array but does not keep
            // its order. The index stays put so that the moved particle is still updated this
            // frame.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    // Checked after the movement above, so particles already alive finish their flight once
    // emission stops.
    if (!playing_) return;
    elapsed_ += dt;
    if (!looping && elapsed_ >= duration) {
        playing_ = false;
        return;
    }
    emitDebt_ += rateOverTime * dt;
    const int n = static_cast<int>(emitDebt_);
    // The fraction is carried over: at 20 per second and steps of 0.03 s the debt goes 0.6, then
    // 1.2, which emits one and keeps 0.2. Particles refused by the cap are not owed later.
    emitDebt_ -= static_cast<float>(n);
    Emit(n);
}

}  // namespace eng
