// Every loss of shield or health goes through Damage, every gain through the drinks.
#include "combatants/Player.h"
#include "weapons/AmmoTypes.h"
#include "loot/Coin.h"
#include "loot/CoinPool.h"
#include "loot/Collectible.h"
#include "match/GameManager.h"
#include "match/KillTab.h"
#include "match/PlayerStat.h"
#include "platform/animation/Animator.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/ParticleSystem.h"
#include "services/GAds.h"
#include "weapons/Weapon.h"

namespace game {

void Player::Damage(float HowMuch, bool StormDamage) {
    GameManager& man = *TheMan;
    if (man.IsGameOver) return;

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
    if (man.TheP == this) {
        man.UpdateHealth(Shield, Health);
        man.ActivateDamageUI();
    }
    if (PlayerStat* plate = ThePlayerStat.Get()) plate->UpdateDetails(*this, man.ThePlayerTeam, Team);
}

void Player::Eliminate() {
    GameManager& man = *TheMan;
    if (eng::CharacterController* mover = characterController_.Get()) mover->SetEnabled(false);

    if (IsLaunchDeath(KilledByAmmoType)) {
        transform().SetRotation(FallDeathRot);
        if (Anim) {
            Anim->applyRootMotion = true;
            Anim->SetBool("FlyDeath", true);
        }
    }

    for (auto it = man.ThePlayers.begin(); it != man.ThePlayers.end(); ++it)
        if (*it == this) {
            man.ThePlayers.erase(it);
            break;
        }
    man.RefreshStats();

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

    if (man.TheP == this) {
        Player* by = KilledBy.Get();
        if (by && by != this && !by->IsDead)
            man.AssignNewPlayer(by->transform(), true, Team);
        else
            man.AssignNewPlayer(transform(), false, Team);
    }

    if (Anim) Anim->SetBool("IsDead", true);
    if (eng::CharacterController* mover = characterController_.Get()) mover->SetEnabled(false);
    StartCoroutine(Disable());

    if (Player* by = KilledBy.Get(); by && KillerName != name()) {
        ++by->Eliminated;
        if (by == man.TheP && !by->IsNpc) DropCoin();
        if (Prefs().GetInt("ScreenshotPic") == 1 && by == man.TheP) man.SaveScreenshot();
    }
    man.UpdateDetails();
    ReportElimination();
    // The human is out: a break for an ad once the elimination has sunk in.
    if (!IsNpc)
        if (GAds* ads = man.GetComponent<GAds>()) ads->ShowInterDelayed(2);

    if (ShootTarget)
        if (Player* target = ShootTarget->gameObject().GetComponent<Player>())
            if (target->TheAttacker == &transform()) target->TheAttacker.Reset();
}

void Player::DropCoin() {
    CoinPool* pool = TheMan->GetComponent<CoinPool>();
    if (!pool || pool->TheCoins.empty()) return;  // a match without coins
    Player* followed = TheMan->TheP.Get();
    if (GameObject* coin = pool->GetCoins(followed ? &followed->transform() : nullptr)) {
        coin->transform().SetPosition(transform().position());
        coin->SetActive(true);
    } else {
        // Every coin lies reserved: the player is paid at once rather than losing the coin.
        TheMan->AddCoin(Coin::kValue);
    }
}

void Player::ReportElimination() {
    GameManager& man = *TheMan;
    const std::string& own = name();
    if (!KillerName && OutsideCirlce) {
        man.SpawnElimSow("Lost in storm", own, KillTab::kStormCause, {}, 0);
        return;
    }
    Player* by = KilledBy.Get();
    if (KillerName != own) {
        // A storm tick inside a weak hit's credit window keeps the hitter's name but no
        // hitter: the row then carries a team nobody is on.
        man.SpawnElimSow(KillerName.value_or(std::string{}), own, KilledByAmmoType, KillerWeaponImg,
                         by ? by->Team : KillTab::kSelfTeam);
    } else {
        man.SpawnElimSow("Suicide", own, KilledByAmmoType, {}, KillTab::kSelfTeam);
    }
    const bool humanScored = KillerName == Prefs().GetString("Name") && IsNpc;
    const bool followedScored = by && by == man.TheP && Prefs().GetInt("FPSView") == 1;
    if (humanScored || followedScored)
        man.SpawnPlayerElimSow(by ? by->name() : KillerName.value_or(std::string{}), own, KilledByAmmoType);
}

Routine Player::Disable() {
    co_await Seconds{3.0f};
    gameObject().SetActive(false);
}

void Player::DrinkShield(float HowMuch) {
    Shield = Shield < 100.0f ? std::min(Shield + HowMuch, 100.0f) : 100.0f;
    if (TheMan && TheMan->TheP == this) TheMan->UpdateHealth(Shield, Health);
    if (ShieldRegenerate) ShieldRegenerate->Play();
    if (PlayerStat* plate = ThePlayerStat.Get(); plate && TheMan) plate->UpdateDetails(*this, TheMan->ThePlayerTeam, Team);
}

void Player::DrinkHealth(float HowMuch) {
    Health = Health < 100.0f ? std::min(Health + HowMuch, 100.0f) : 100.0f;
    if (TheMan && TheMan->TheP == this) TheMan->UpdateHealth(Shield, Health);
    if (HealthRegenerate) HealthRegenerate->Play();
    if (PlayerStat* plate = ThePlayerStat.Get(); plate && TheMan) plate->UpdateDetails(*this, TheMan->ThePlayerTeam, Team);
}

}  // namespace game
