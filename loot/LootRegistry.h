#pragma once
// What loot asks of the match it lies in (the match's loot in play implements it, on the
// object tagged "GameController"): the lists of pick-ups and chests in play, beside the weapons'.
#include "weapons/WeaponRegistry.h"

namespace game {

class Collectible;

class LootRegistry : public WeaponRegistry {
public:
    // An item came into play or left it. Removing one that is not listed changes nothing.
    virtual void AddCollectibleCollection(Collectible& c) = 0;
    virtual void RemoveFromCollectibleCollection(Collectible& c) = 0;
    virtual void AddChestCollection(Collectible& c) = 0;
    virtual void RemoveFromChestCollection(Collectible& c) = 0;

protected:
    ~LootRegistry() = default;
};

}  // namespace game
