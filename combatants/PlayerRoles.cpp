// The combatant as the lower layers see it: what weapons, loot, shots and the aiming rig ask
// of it, answered from its own record.
#include "combatants/Player.h"
#include "loot/Collectible.h"
#include "platform/animation/Animator.h"
#include "weapons/KillCredit.h"
#include "weapons/Weapon.h"

namespace game {

int* Player::SpareAmmo(int ammoType) {
    return ammoType >= 0 && static_cast<size_t>(ammoType) < Ammo.size() ? &Ammo[static_cast<size_t>(ammoType)] : nullptr;
}

void Player::CarryBox(Collectible& box) {
    // Under the switched-off holder the box is inactive: hidden, and out of everyone's reach.
    if (GameObject* holder = ConsumableHolder.Get())
        box.transform().SetParent(&holder->transform(), true);
    else
        box.gameObject().SetActive(false);
    TheAmmos.emplace_back(&box);
}

void Player::TakeHit(float damage, const KillCredit& credit, const Quaternion& fallRotation, bool spent) {
    FallDeathRot = fallRotation;
    GameObject* by = credit.Shooter.Get();
    KilledBy = by ? by->GetComponent<Player>() : nullptr;
    KilledByAmmoType = credit.AmmoType;
    KillerName = credit.ShooterName;
    KillerWeaponImg = credit.WeaponIcon;
    // For the next 4 seconds a storm tick leaves this shooter's credit on the victim.
    if (spent) StormTimestamp = Time().time() + 4.0f;
    Damage(damage, false);
}

const GripSource* Player::HeldGrips() const { return ActiveSlot(); }

void Player::UseAnimator(eng::Animator* animator) { Anim = animator; }

}  // namespace game
