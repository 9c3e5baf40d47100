#pragma once
// One pooled shot or ejected case. The pool builds it once; the firing weapon arms it with
// BulletEnabled, writes the kill credit and pushes its body, and from then on physics alone
// moves it. When its trigger meets a collider, the contact handler decides the outcome from
// the collider's tag (a surface impact, a barrel hit, a blast, or a hit on a combatant).
// Cases never hit anything.
#include "platform/core/Behaviours.h"
#include "platform/core/Template.h"
#include "weapons/KillCredit.h"

namespace eng {
class Collider;
class TrailRenderer;
}  // namespace eng

namespace game {

class BulletPool;

class Bullet : public Behaviour {
public:
    bool IsBulletCase = false;
    bool IsShotgunShell = false;
    bool IsProjectile = false;
    Ref<GameObject> ShotgunShell;
    Ref<GameObject> ProjectileObj;
    Ref<GameObject> BulletObj;
    Ref<BulletPool> Pool;
    // Reuse time: the pool hands the object out again once game time has passed it.
    float Timestamp = 0.0f;
    float TheDamage = 0.0f;
    Ref<eng::TrailRenderer> TheTrail;
    // Damage lost per second of flight.
    float Decay = 0.0f;
    float SpawnTime = 0.0f;
    float HitTime = 0.0f;
    // Spawned where an explosive shot lands.
    Template Explosion;
    // Whom this shot credits; a blast it sets off credits the same.
    KillCredit Credit;
    float Speed = 0.0f;

    // The pool is looked up when the object first wakes (and again at its start), so a shot
    // that touches something in the physics step right after its launch already knows it.
    void Awake() override;
    void Start() override;
    void OnTriggerEnter(eng::Collider& other) override;

    // Arms the object for one flight: kind, damage, decay and speed of this shot, its launch
    // time and reuse time (1 second, 2 for a case), the trail on and the right look shown.
    // Call it after switching the object on.
    void BulletEnabled(float Damage, float TheDecay, bool Projectile, float TheSpeed);
    // Stops the trail and drops what it drew, so a reused shot does not streak from where it
    // was to the muzzle. The pool's getters call it.
    void BulletDisabled();

private:
    void FindPool();
    // Puts the impact (when there is one) where the shot is, shows it for 0.3 seconds, and
    // switches the shot off. The shot stops whether or not an impact was free.
    void PlaceImpact(GameObject* impact);
    void Blast();
    void HitCombatant(eng::Collider& other);
};

}  // namespace game
