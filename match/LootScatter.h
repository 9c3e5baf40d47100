#pragma once
// The loot a match starts with: weapons and pick-ups scattered over the storm's first circle
// before anyone comes down.
#include <vector>

#include "platform/core/Behaviours.h"

namespace game {

class LootScatter : public Behaviour {
public:
    // Which templates are scattered, picked at random, and how many of each kind.
    void SetWeapons(std::vector<const Template*> kinds, int count);
    void SetPickUps(std::vector<const Template*> kinds, int count);

    const std::vector<const Template*>& WeaponKinds() const { return weapons_; }
    const std::vector<const Template*>& PickUpKinds() const { return pickUps_; }
    int PickUpCount() const { return pickUpCount_; }

    // The disc is centred on the world origin, `radius` across each way.
    void Scatter(float radius);

private:
    std::vector<const Template*> weapons_;
    int weaponCount_ = 20;
    std::vector<const Template*> pickUps_;
    int pickUpCount_ = 20;
};

}  // namespace game
