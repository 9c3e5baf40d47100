// The combatant's side of its weapons: slots, the fire-rate gate, switching, dropping, and
// the reload of an empty magazine.
#include "combatants/Arena.h"
#include "combatants/Player.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "presentation/IKControl.h"
#include "weapons/Weapon.h"

namespace game {

IKControl* Player::Rig() {
    // The shown model's rig, found once: the search walks every model under the combatant.
    if (!rig_) rig_ = gameObject().GetComponentInChildren<IKControl>();
    return rig_.Get();
}

Weapon* Player::ActiveSlot() const {
    return ActiveWeapon >= 0 && static_cast<size_t>(ActiveWeapon) < TheWeapons.size() ? TheWeapons[ActiveWeapon].Get()
                                                                                         : nullptr;
}

void Player::Shoot() {
    Weapon* w = ActiveSlot();
    if (!w) return;
    if (IKControl* rig = Rig()) rig->ikActive = true;
    const float now = Time().time();
    if (!(w->timestamp < now)) {
        w->ResetShoot();
        return;
    }
    w->timestamp = now + w->FireRate;
    if (w->Bullets <= 0) {
        if (NoAmmoSound) NoAmmoSound->Play();
        return;
    }
    w->Shoot();
    if (Arena* arena = TheArena.Get()) arena->Listener().Fired(*this);
}

void Player::ShootMan() {
    if (!BrainDriven() && Input().GetButton("Fire1")) {
        Shoot();
    } else if (Weapon* w = ActiveSlot()) {
        w->ResetShoot();
    }
}

void Player::ChangeWeapon(int Which) {
    if (Which < 0 || static_cast<size_t>(Which) >= TheWeapons.size() || !TheWeapons[Which]) return;
    ActiveWeapon = Which;
    for (const Ref<Weapon>& w : TheWeapons)
        if (w) w->gameObject().SetActive(false);
    TheWeapons[Which]->gameObject().SetActive(true);
    if (Arena* arena = TheArena.Get()) arena->Listener().SwitchedWeapon(*this);
}

void Player::RemoveWeapon(int Which) {
    if (Which < 0 || static_cast<size_t>(Which) >= TheWeapons.size()) return;
    if (Weapon* w = TheWeapons[Which].Get()) {
        w->gameObject().SetActive(true);
        w->DisEngage();
    }
    TheWeapons[Which].Reset();
    Arena* arena = TheArena.Get();
    if (arena) arena->Listener().DroppedWeapon(*this);
    if (ActiveSlot()) return;
    for (size_t i = 0; i < TheWeapons.size(); ++i)
        if (TheWeapons[i]) {
            // The followed combatant switches to its next weapon; a bot keeps its empty slot.
            if (arena && arena->Followed() == this) ChangeWeapon(static_cast<int>(i));
            return;
        }
    ActiveWeapon = 0;
}

void Player::ReloadMan(float dt) {
    IKControl* rig = Rig();
    Weapon* w = ActiveSlot();
    if (!w) {
        if (rig) rig->ikActive = false;
        return;
    }
    if (rig) rig->ikActive = true;
    const bool hasType = w->AmmoType >= 0 && static_cast<size_t>(w->AmmoType) < Ammo.size();
    // An empty magazine: a weapon with several muzzles can end below zero, and reloads too.
    if (w->Bullets > 0 || !hasType || Ammo[w->AmmoType] < 1) return;
    if (Arena* arena = TheArena.Get(); arena && arena->Followed() == this && !IsNpc) {
        arena->Listener().ReloadFrame(*this, ActiveWeapon);
    } else {
        NpcReload_ += dt * w->ReloadTime;
        if (NpcReload_ >= 1.0f) {
            w->Reload();
            NpcReload_ = 0.0f;
        }
    }
}

}  // namespace game
