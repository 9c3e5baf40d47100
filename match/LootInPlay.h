#pragma once
// The loot in play in a match: the weapons lying about, the pick-ups (drinks and boxes) and
// the closed chests, listed as they come into play and struck off as they leave it, for the
// combatants to look through. Weapons and loot find the match through it (their registry): it
// passes their other asks on to the weapon bar, the roster and the camera rig.
#include <vector>

#include "loot/LootRegistry.h"
#include "platform/core/Behaviours.h"

namespace game {

class Collectible;
class MatchFlow;
class MatchHud;
class Roster;
class Weapon;

class LootInPlay : public Behaviour, public LootRegistry {
public:
    const std::vector<Ref<Weapon>>& Weapons() const { return weapons_; }
    const std::vector<Ref<Collectible>>& PickUps() const { return pickUps_; }
    const std::vector<Ref<Collectible>>& Chests() const { return chests_; }

    // Remove takes the first equal entry; an absent one changes nothing.
    void AddWeaponCollection(Weapon& w) override;
    void RemoveFromWeaponCollection(Weapon& w) override;
    void AddCollectibleCollection(Collectible& c) override;
    void RemoveFromCollectibleCollection(Collectible& c) override;
    void AddChestCollection(Collectible& c) override;
    void RemoveFromChestCollection(Collectible& c) override;

    void RefreshWeaponIcons() override;
    void RefreshWeaponDetails() override;
    bool IsFollowed(const GameObject& combatant) const override;
    void ShakeFollowCamera(float amount, float duration) override;

private:
    std::vector<Ref<Weapon>> weapons_;
    std::vector<Ref<Collectible>> pickUps_;
    std::vector<Ref<Collectible>> chests_;
    mutable Ref<MatchHud> hud_;
    mutable Ref<Roster> roster_;
    mutable Ref<MatchFlow> flow_;
};

}  // namespace game
