// Arming a pooled shot for its flight, and what it does to the first thing it meets.
#include "weapons/Bullet.h"

#include "platform/physics/Collider.h"
#include "platform/render/TrailRenderer.h"
#include "save/SaveKeys.h"
#include "weapons/BulletPool.h"
#include "weapons/Explosion.h"
#include "weapons/Hittable.h"
#include "weapons/Impact.h"
#include "weapons/ExplosiveBarrel.h"

namespace game {

void Bullet::FindPool() {
    if (Pool) return;
    if (GameObject* controller = scene().FindWithTag("GameController")) Pool = controller->GetComponent<BulletPool>();
}

void Bullet::Awake() { FindPool(); }
void Bullet::Start() { FindPool(); }

void Bullet::BulletEnabled(float Damage, float TheDecay, bool Projectile, float TheSpeed) {
    const float now = Time().time();
    IsProjectile = Projectile;
    Decay = TheDecay;
    Speed = TheSpeed;
    SpawnTime = now;
    TheDamage = Damage;
    // The pool reuses a shot when this time is past, whether or not it is still flying: one armed
    // at 10.0 can be recalled after 11.0. A shot that hits at 10.2 also waits until then.
    Timestamp = now + (IsBulletCase ? 2.0f : 1.0f);
    if (eng::TrailRenderer* trail = TheTrail.Get()) trail->emitting = true;

    if (IsShotgunShell) {
        if (IsBulletCase) {
            Show(BulletObj, false);
            Show(ProjectileObj, false);
            Show(ShotgunShell, true);
        }
    } else {
        Show(BulletObj, !IsProjectile);
        Show(ProjectileObj, IsProjectile);
        if (IsBulletCase) Show(ShotgunShell, false);
    }
}

void Bullet::BulletDisabled() {
    if (eng::TrailRenderer* trail = TheTrail.Get()) {
        trail->emitting = false;
        trail->Clear();
    }
}

void Bullet::PlaceImpact(GameObject* impact) {
    if (impact) {
        impact->transform().SetPositionAndRotation(transform().position(), transform().rotation());
        if (Impact* i = impact->GetComponent<Impact>()) i->ShowFor(0.3f);
        else impact->SetActive(true);
    }
    gameObject().SetActive(false);
}

void Bullet::Blast() {
    if (!Explosion) return;
    GameObject& blast = scene().Instantiate(Explosion, transform().position(), transform().rotation());
    scene().Destroy(blast, 5.0f);
    if (game::Explosion* e = blast.GetComponent<game::Explosion>()) e->Credit = Credit;
    blast.SetActive(true);
}

void Bullet::OnTriggerEnter(eng::Collider& other) {
    if (IsBulletCase) return;
    FindPool();
    BulletPool* pool = Pool.Get();
    HitTime = Time().time() - SpawnTime;
    GameObject& hit = other.gameObject();

    if (IsProjectile) {
        Blast();
        gameObject().SetActive(false);
    }

    // Where an impact pool has nothing free, the hit still counts and the shot still stops;
    // only the effect is missing.
    auto surface = [&](GameObject* (BulletPool::*get)()) {
        GameObject* impact = pool ? (pool->*get)() : nullptr;
        if (impact) impact->SetActive(true);
        return impact;
    };
    if (hit.CompareTag("ExplosiveBarrel")) {
        GameObject* impact = surface(&BulletPool::GetMetalImpact);
        if (ExplosiveBarrel* barrel = hit.GetComponentInParent<ExplosiveBarrel>()) {
            barrel->TheShooter = Credit.Shooter;
            barrel->Damage(TheDamage);
        }
        PlaceImpact(impact);
    }
    if (hit.CompareTag("Metal")) PlaceImpact(surface(&BulletPool::GetMetalImpact));
    if (hit.CompareTag("Concrete")) PlaceImpact(surface(&BulletPool::GetConcreteImpact));
    if (hit.CompareTag("Dirt")) PlaceImpact(surface(&BulletPool::GetDirtImpact));

    if (!(hit.CompareTag("Blood") || hit.CompareTag("Player")) || IsProjectile) return;
    HitCombatant(other);
}

void Bullet::HitCombatant(eng::Collider& other) {
    GameObject& hit = other.gameObject();
    Hittable* victim = hit.GetComponent<Hittable>();
    if (victim) {
        // A combatant's own bullets pass through it, and the bullets of someone already out
        // hurt nobody; in both cases the shot flies on.
        const GameObject* by = Credit.Shooter.Get();
        const std::string& shooterName = by ? by->name : Credit.ShooterName;
        if (hit.name == shooterName) return;
        const Hittable* shooter = by ? by->GetComponent<Hittable>() : nullptr;
        if (!shooter || shooter->OutOfFight()) return;
    }

    BulletPool* pool = Pool.Get();
    GameObject* blood = pool ? pool->GetBloodImpact() : nullptr;
    if (blood && Get(Prefs(), kFirstPersonView) == 0) blood->SetActive(true);
    Impact* number = blood ? blood->GetComponent<Impact>() : nullptr;

    const float D = TheDamage - HitTime * Decay;
    if (victim) {
        // A spent bullet still stings for 1.
        const float dealt = D > 1.0f ? D : 1.0f;
        victim->TakeHit(dealt, Credit, transform().rotation(), D <= 1.0f);
        if (number) number->DamageShow(dealt, victim->ShieldUp());
    }
    PlaceImpact(blood);
}

}  // namespace game
