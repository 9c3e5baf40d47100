#include "combatants/WeaponSlots.h"

#include "combatants/Arena.h"
#include "combatants/Player.h"
#include "loot/Collectible.h"
#include "platform/audio/AudioSource.h"
#include "presentation/IKControl.h"
#include "weapons/Weapon.h"

namespace game {

void WeaponSlots::SetEmptyClick(eng::AudioSource& click) { emptyClick_ = click; }

int WeaponSlots::Spare(int ammoType) const {
    return ammoType >= 0 && static_cast<size_t>(ammoType) < spare_.size() ? spare_[static_cast<size_t>(ammoType)] : 0;
}

void WeaponSlots::PutInSlot(int slot, Weapon* weapon, bool select) {
    slots_.at(static_cast<size_t>(slot)) = weapon;
    if (select) active_ = slot;
}

IKControl* WeaponSlots::Rig() {
    // The shown model's rig, found once: the search walks every model under the combatant.
    if (!rig_) rig_ = gameObject().GetComponentInChildren<IKControl>();
    return rig_.Get();
}

Weapon* WeaponSlots::ActiveSlot() const {
    return active_ >= 0 && static_cast<size_t>(active_) < slots_.size() ? slots_[static_cast<size_t>(active_)].Get()
                                                                        : nullptr;
}

void WeaponSlots::Shoot() {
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
        if (emptyClick_) emptyClick_->Play();
        return;
    }
    w->Shoot();
    if (Arena* arena = combatant().arena()) arena->Listener().Fired(combatant());
}

void WeaponSlots::ReleaseTrigger() {
    if (Weapon* w = ActiveSlot()) w->ResetShoot();
}

void WeaponSlots::ChangeWeapon(int which) {
    if (which < 0 || static_cast<size_t>(which) >= slots_.size() || !slots_[which]) return;
    active_ = which;
    for (const Ref<Weapon>& w : slots_)
        if (w) w->gameObject().SetActive(false);
    slots_[which]->gameObject().SetActive(true);
    if (Arena* arena = combatant().arena()) arena->Listener().SwitchedWeapon(combatant());
}

void WeaponSlots::RemoveWeapon(int which) {
    if (which < 0 || static_cast<size_t>(which) >= slots_.size()) return;
    if (Weapon* w = slots_[which].Get()) {
        w->gameObject().SetActive(true);
        w->Disengage();
    }
    slots_[which].Reset();
    Arena* arena = combatant().arena();
    if (arena) arena->Listener().DroppedWeapon(combatant());
    if (ActiveSlot()) return;
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i]) {
            // The followed combatant switches to its next weapon; a bot keeps its empty slot.
            if (arena && arena->Followed() == &combatant()) ChangeWeapon(static_cast<int>(i));
            return;
        }
    active_ = 0;
}

void WeaponSlots::ReadyWeapon(float dt) {
    IKControl* rig = Rig();
    Weapon* w = ActiveSlot();
    if (!w) {
        if (rig) rig->ikActive = false;
        return;
    }
    if (rig) rig->ikActive = true;
    const bool hasType = w->AmmoType >= 0 && static_cast<size_t>(w->AmmoType) < spare_.size();
    // An empty magazine: a weapon with several muzzles can end below zero, and reloads too.
    if (w->Bullets > 0 || !hasType || spare_[w->AmmoType] < 1) return;
    if (Arena* arena = combatant().arena(); arena && arena->Followed() == &combatant() && combatant().IsHuman()) {
        arena->Listener().ReloadFrame(combatant(), active_);
    } else {
        reload_ += dt * w->ReloadTime;
        if (reload_ >= 1.0f) {
            w->Reload();
            reload_ = 0.0f;
        }
    }
}

void WeaponSlots::DropLoot() {
    if (GameObject* holder = boxHolder_.Get()) {
        holder->transform().SetParent(nullptr, true);
        holder->SetActive(true);
    }
    // Everything it held falls to the ground as loot.
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i]) RemoveWeapon(static_cast<int>(i));

    // The boxes it carried lie where it fell, each with what it held, as loot again. One
    // carried switched off, for want of a holder, stays out of play.
    for (const Ref<Collectible>& box : boxes_)
        if (Collectible* c = box.Get(); c && c->gameObject().activeInHierarchy()) c->Start();
}

bool WeaponSlots::IsBot() const { return combatant().IsBot(); }

int* WeaponSlots::SpareAmmo(int ammoType) {
    return ammoType >= 0 && static_cast<size_t>(ammoType) < spare_.size() ? &spare_[static_cast<size_t>(ammoType)]
                                                                           : nullptr;
}

float WeaponSlots::CurrentShield() const { return combatant().vitals().Shield(); }
float WeaponSlots::CurrentHealth() const { return combatant().vitals().Health(); }
void WeaponSlots::DrinkShield(float amount) { combatant().vitals().DrinkShield(amount); }
void WeaponSlots::DrinkHealth(float amount) { combatant().vitals().DrinkHealth(amount); }
void WeaponSlots::ForgetLootTarget() { combatant().reach().Forget(); }

void WeaponSlots::CarryBox(Collectible& box) {
    // Under the switched-off holder the box is inactive: hidden, and out of everyone's reach.
    if (GameObject* holder = boxHolder_.Get())
        box.transform().SetParent(&holder->transform(), true);
    else
        box.gameObject().SetActive(false);
    boxes_.emplace_back(&box);
}

}  // namespace game
