#pragma once
// What a weapon asks of the match it is in play in (the match's loot in play implements it, on the
// object tagged "GameController"): the list of weapons in play, the weapon bar that shows the
// followed combatant's slots, and the camera that follows that combatant.
#include "platform/core/Behaviours.h"

namespace game {

class Weapon;

class WeaponRegistry {
public:
    // A weapon came into play, or left it (landed out of reach, used up). Removing one that
    // is not listed changes nothing.
    virtual void AddWeaponCollection(Weapon& w) = 0;
    virtual void RemoveFromWeaponCollection(Weapon& w) = 0;
    // The weapon bar must show the slots again, or the magazines and spare counts.
    virtual void RefreshWeaponIcons() = 0;
    virtual void RefreshWeaponDetails() = 0;
    // Whether the camera follows the combatant of this object (its shots shake the camera and
    // throw cases, its takes show their ring).
    virtual bool IsFollowed(const GameObject& combatant) const = 0;
    // Shakes the camera that follows the followed combatant, when there is one.
    virtual void ShakeFollowCamera(float amount, float duration) = 0;

protected:
    ~WeaponRegistry() = default;
};

}  // namespace game
