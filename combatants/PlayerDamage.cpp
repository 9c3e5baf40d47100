// Every loss of shield or health goes through Damage, every gain through the drinks.
#include "combatants/Player.h"
#include "combatants/Arena.h"
#include "weapons/AmmoTypes.h"
#include "loot/Collectible.h"
#include "platform/animation/Animator.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/ParticleSystem.h"
#include "weapons/Weapon.h"

namespace game {

void Player::Damage(float HowMuch, bool StormDamage) {
    Arena& arena = *TheArena;
    if (arena.Over()) return;

    // Team mates never hurt each other (one's own shots do), and a heavy hit from someone who
    // has been eliminated in the meantime does not count.
    if (Player* by = KilledBy.Get()) {
        if ((HowMuch > 50.0f && by->IsDead) || (by->Team == Team && by != this)) {
            KilledBy.Reset();
            return;
        }
    }

    if (StormDamage) {
        KilledBy.Reset();
    } else if (Shield > 0.0f && HowMuch > 0.0f) {
        const float old = Shield;
        Shield -= HowMuch;
        HowMuch -= old;
        if (Shield <= 0.0f) Shield = 0.0f;
    }

    if (Health > 0.0f) {
        if (HowMuch > 0.0f) Health -= HowMuch;
        if (Health <= 0.0f) Eliminate();
    }
    arena.Listener().HealthChanged(*this, true);
}

Elimination Player::MakeElimination() {
    Elimination e;
    e.eliminated = this;
    e.by = KilledBy.Get();
    e.ammoType = KilledByAmmoType;
    e.weaponIcon = KillerWeaponImg;
    e.killerName = KillerName;
    e.place = transform().position();
    e.selfInflicted = KillerName == name();
    if (KilledByAmmoType == kStormAmmoType)
        e.cause = EliminationCause::Storm;
    else if (KilledByAmmoType == kFallAmmoType)
        e.cause = EliminationCause::Fall;
    else if (e.by && KillerName && *KillerName != e.by->name())
        e.cause = EliminationCause::Explosion;
    else
        e.cause = EliminationCause::Weapon;
    return e;
}

void Player::Eliminate() {
    if (eng::CharacterController* mover = characterController_.Get()) mover->SetEnabled(false);

    if (IsLaunchDeath(KilledByAmmoType)) {
        transform().SetRotation(FallDeathRot);
        if (Anim) {
            Anim->applyRootMotion = true;
            Anim->SetBool("FlyDeath", true);
        }
    }

    IsDead = true;
    Health = 0.0f;

    if (GameObject* holder = ConsumableHolder.Get()) {
        holder->transform().SetParent(nullptr, true);
        holder->SetActive(true);
    }
    // Everything it held falls to the ground as loot.
    for (size_t i = 0; i < TheWeapons.size(); ++i)
        if (TheWeapons[i]) RemoveWeapon(static_cast<int>(i));

    // The boxes it carried lie where it fell, each with what it held, as loot again. One
    // carried switched off, for want of a holder, stays out of play.
    for (const Ref<Collectible>& box : TheAmmos)
        if (Collectible* c = box.Get(); c && c->gameObject().activeInHierarchy()) c->Start();

    if (Anim) Anim->SetBool("IsDead", true);
    if (eng::CharacterController* mover = characterController_.Get()) mover->SetEnabled(false);
    StartCoroutine(Disable());

    const Elimination elimination = MakeElimination();
    if (elimination.by && !elimination.selfInflicted) ++elimination.by->Eliminated;
    // The roster, the HUD, the rewards, spectating and the ads are the match's: it hears of it
    // here, once.
    TheArena->Eliminations().Raise(elimination);

    if (ShootTarget)
        if (Player* target = ShootTarget->gameObject().GetComponent<Player>())
            if (target->TheAttacker == &transform()) target->TheAttacker.Reset();
}

Routine Player::Disable() {
    co_await Seconds{3.0f};
    gameObject().SetActive(false);
}

void Player::DrinkShield(float HowMuch) {
    Shield = Shield < 100.0f ? std::min(Shield + HowMuch, 100.0f) : 100.0f;
    if (ShieldRegenerate) ShieldRegenerate->Play();
    if (Arena* arena = TheArena.Get()) arena->Listener().HealthChanged(*this, false);
}

void Player::DrinkHealth(float HowMuch) {
    Health = Health < 100.0f ? std::min(Health + HowMuch, 100.0f) : 100.0f;
    if (HealthRegenerate) HealthRegenerate->Play();
    if (Arena* arena = TheArena.Get()) arena->Listener().HealthChanged(*this, false);
}

}  // namespace game
