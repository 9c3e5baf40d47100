#pragma once
// Round, camera-facing particles simulated on the CPU (so headless keeps the same state).
// While playing, particles are emitted at `rateOverTime` per second from a cone around the
// object's +Y; Emit (a burst) adds some at once, playing or not. Each lives `startLifetime`
// seconds, moving at `startSpeed` with gravity, its size and colour going from start to end
// over its life. The quality level's particle budget scales maxParticles down; particles past
// the cap are not emitted. Steady play allocates nothing.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace eng {

// What a particle system emits and how its particles look: the fields a ParticleSystem is set
// up with. Written as a designated initialiser that names only what differs from these
// defaults, and handed to AddComponent<ParticleSystem>.
struct ParticleSettings {
    bool playOnAwake = true;
    bool looping = true;
    // Seconds of emission per loop; a system that does not loop stops emitting after it.
    float duration = 5.0f;
    float rateOverTime = 20.0f;
    float startLifetime = 1.5f;
    float startSpeed = 2.0f;
    // Half-angle of the emission cone in degrees (0 is a straight jet, 90 a hemisphere).
    float coneAngle = 25.0f;
    // Emission from within a sphere of this radius around the object.
    float shapeRadius = 0.1f;
    float startSize = 0.3f;
    float endSize = 0.1f;
    Color startColor{1.0f};
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    // Multiplies the world's gravity (9.81 downward).
    float gravityModifier = 0.0f;
    int maxParticles = 200;
    // Light adds up instead of covering (sparks, flames).
    bool additive = false;

    // The same, emitted once as a burst: `count` particles spread over `seconds`.
    constexpr ParticleSettings Once(int count, float seconds) const {
        ParticleSettings burst = *this;
        burst.looping = false;
        burst.duration = seconds;
        burst.rateOverTime = static_cast<float>(count) / seconds;
        return burst;
    }
};

class ParticleSystem : public Behaviour, public ParticleSettings {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age;
        float lifetime;
    };

    ParticleSystem() = default;
    explicit ParticleSystem(const ParticleSettings& settings) : ParticleSettings(settings) {}

    void Play();
    // Stops emitting; live particles finish their lives unless `clear`.
    void Stop(bool clear = false);
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_; }
    // A burst of `count` particles now (limited by the cap).
    void Emit(int count);
    void Clear() { particles_.clear(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // maxParticles after the quality level's budget.
    int EffectiveMaxParticles() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float NextFloat();
    void Spawn();

    std::vector<Particle> particles_;
    bool playing_ = false;
    float elapsed_ = 0.0f;
    float emitDebt_ = 0.0f;
    uint32_t rng_ = 0x9e3779b9u;
};

}  // namespace eng
