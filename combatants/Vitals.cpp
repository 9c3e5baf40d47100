#include "combatants/Vitals.h"

#include "combatants/Arena.h"
#include "combatants/Player.h"
#include "platform/core/VectorMath.h"
#include "platform/render/ParticleSystem.h"
#include "storm/StormCircle.h"
#include "weapons/AmmoTypes.h"
#include "weapons/KillCredit.h"

namespace game {

void Vitals::Damage(float amount, bool storm) {
    Player& self = combatant();
    Arena& arena = *self.arena();
    if (arena.Over()) return;

    // Team mates never hurt each other (one's own shots do), and a heavy hit from someone who
    // has been eliminated in the meantime does not count.
    if (Player* by = hitBy_.Get()) {
        if ((amount > 50.0f && by->vitals().IsOut()) || (by->Team() == self.Team() && by != &self)) {
            hitBy_.Reset();
            return;
        }
    }

    if (storm) {
        hitBy_.Reset();
    } else if (shield_ > 0.0f && amount > 0.0f) {
        const float old = shield_;
        shield_ -= amount;
        amount -= old;
        if (shield_ <= 0.0f) shield_ = 0.0f;
    }

    if (health_ > 0.0f) {
        if (amount > 0.0f) health_ -= amount;
        if (health_ <= 0.0f) self.Eliminate();
    }
    arena.Listener().HealthChanged(self, true);
}

void Vitals::DrinkShield(float amount) {
    shield_ = shield_ < 100.0f ? std::min(shield_ + amount, 100.0f) : 100.0f;
    if (shieldDrinkEffect_) shieldDrinkEffect_->Play();
    if (Arena* arena = combatant().arena()) arena->Listener().HealthChanged(combatant(), false);
}

void Vitals::DrinkHealth(float amount) {
    health_ = health_ < 100.0f ? std::min(health_ + amount, 100.0f) : 100.0f;
    if (healthDrinkEffect_) healthDrinkEffect_->Play();
    if (Arena* arena = combatant().arena()) arena->Listener().HealthChanged(combatant(), false);
}

void Vitals::SetDrinkEffects(eng::ParticleSystem& shield, eng::ParticleSystem& health) {
    shieldDrinkEffect_ = shield;
    healthDrinkEffect_ = health;
}

void Vitals::CreditHit(Player* by, int ammoType, std::optional<std::string> name, eng::Sprite icon) {
    hitBy_ = by;
    hitAmmoType_ = ammoType;
    hitName_ = std::move(name);
    hitIcon_ = icon;
}

Player* Vitals::LastHitBy() const { return hitBy_.Get(); }

void Vitals::TakeHit(float damage, const KillCredit& credit, const Quaternion& fallRotation, bool spent) {
    fallRotation_ = fallRotation;
    GameObject* by = credit.Shooter.Get();
    CreditHit(by ? by->GetComponent<Player>() : nullptr, credit.AmmoType, credit.ShooterName, credit.WeaponIcon);
    // For the next 4 seconds a storm tick leaves this shooter's credit on the victim.
    if (spent) stormKeepsCreditUntil_ = Time().time() + 4.0f;
    Damage(damage, false);
}

void Vitals::Endure(const StormCircle& storm) {
    const float now = Time().time();
    const Vector3 at = transform().position();
    distanceToStorm_ = Distance(at, storm.MovingCircle->position()) + storm.Radius;
    distanceToNextCircle_ = Distance(at, storm.TargetCircle->position()) + storm.RadiusTarget;

    if (at.y < 0.0f) {
        hitAmmoType_ = kFallAmmoType;
        hitName_ = combatant().name();
        Damage(100.0f, true);
    }

    if (health_ > 100.0f) health_ = 100.0f;
    if (shield_ > 100.0f) shield_ = 100.0f;

    outsideNextCircle_ = distanceToNextCircle_ > storm.TargetCircle->localScale().x;

    if (distanceToStorm_ > storm.MovingCircle->localScale().x) {
        outsideStorm_ = true;
        if (nextStormTick_ < now && combatant().locomotion().Landed()) {
            if (stormKeepsCreditUntil_ < now) {
                hitAmmoType_ = kStormAmmoType;
                hitName_.reset();
            }
            const int phase = Clamp(storm.Which, 0, static_cast<int>(storm.Damage.size()) - 1);
            Damage(storm.Damage.empty() ? 0.0f : storm.Damage[phase], true);
            if (health_ > 100.0f) health_ = 100.0f;
            nextStormTick_ = now + 2.0f;
        }
    } else {
        outsideStorm_ = false;
        nextStormTick_ = now + 2.0f;
    }
}

void Vitals::GoDown() {
    out_ = true;
    health_ = 0.0f;
}

Elimination Vitals::MakeElimination() const {
    Player& self = combatant();
    Elimination e;
    e.eliminated = &self;
    e.by = hitBy_.Get();
    e.ammoType = hitAmmoType_;
    e.weaponIcon = hitIcon_;
    e.killerName = hitName_;
    e.place = transform().position();
    e.selfInflicted = hitName_ == self.name();
    if (hitAmmoType_ == kStormAmmoType)
        e.cause = EliminationCause::Storm;
    else if (hitAmmoType_ == kFallAmmoType)
        e.cause = EliminationCause::Fall;
    else if (e.by && hitName_ && *hitName_ != e.by->name())
        e.cause = EliminationCause::Explosion;
    else
        e.cause = EliminationCause::Weapon;
    return e;
}

}  // namespace game
