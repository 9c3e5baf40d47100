#pragma once
// What a weapon asks of whoever holds it or is taking it (a combatant): found among the
// weapon's parents while it is held, and on the taker while it lies on the ground. The slots,
// the spare ammunition and the drinking are the bearer's; the weapon only fills and empties
// them.
#include <vector>

#include "platform/core/Behaviours.h"

namespace game {

class Weapon;

class WeaponBearer {
public:
    virtual Transform& BearerTransform() = 0;
    // A bot, rather than the human: bots are not shown the take ring.
    virtual bool IsBot() const = 0;
    // The spare counter of that ammunition type, or null where the bearer keeps none.
    virtual int* SpareAmmo(int ammoType) = 0;
    virtual float CurrentShield() const = 0;
    virtual float CurrentHealth() const = 0;
    virtual void DrinkShield(float HowMuch) = 0;
    virtual void DrinkHealth(float HowMuch) = 0;

    // The slots (an empty slot is empty) and which one is in hand.
    virtual std::vector<Ref<Weapon>>& Slots() = 0;
    virtual int ActiveSlotIndex() const = 0;
    // The weapon of the active slot, or null when it is empty.
    virtual Weapon* ActiveSlot() const = 0;
    // Makes slot Which active; an empty slot changes nothing.
    virtual void ChangeWeapon(int Which) = 0;
    // Drops the weapon of slot Which back on the ground and empties the slot.
    virtual void RemoveWeapon(int Which) = 0;
    // What the bearer was about to take is in its hand now: it stops aiming at it.
    virtual void ForgetLootTarget() = 0;

protected:
    ~WeaponBearer() = default;
};

}  // namespace game
