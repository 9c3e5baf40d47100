#pragma once
// What an item of loot asks of whoever takes it (a combatant). Ammunition and drinks are for
// the taker's weapons and vitals, so a taker is a weapon bearer; it also carries the boxes it
// took, to drop them again where it falls.
#include "weapons/WeaponBearer.h"

namespace game {

class Collectible;

class LootTaker : public WeaponBearer {
public:
    // Carries a taken box out of play (under its switched-off holder, or the box switched
    // off without one) and keeps it for its elimination.
    virtual void CarryBox(Collectible& box) = 0;

protected:
    ~LootTaker() = default;
};

}  // namespace game
