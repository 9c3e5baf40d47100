#include "match/LootInPlay.h"

#include "loot/Collectible.h"
#include "match/MatchFlow.h"
#include "match/MatchHud.h"
#include "match/Roster.h"
#include "match/SiblingPart.h"
#include "presentation/MCamera.h"
#include "weapons/Weapon.h"

namespace game {

namespace {

template <class T>
void RemoveFirst(std::vector<Ref<T>>& list, T& item) {
    for (auto it = list.begin(); it != list.end(); ++it)
        if (*it == &item) {
            list.erase(it);
            return;
        }
}

}  // namespace

void LootInPlay::AddWeaponCollection(Weapon& w) { weapons_.emplace_back(&w); }
void LootInPlay::RemoveFromWeaponCollection(Weapon& w) { RemoveFirst(weapons_, w); }
void LootInPlay::AddCollectibleCollection(Collectible& c) { pickUps_.emplace_back(&c); }
void LootInPlay::RemoveFromCollectibleCollection(Collectible& c) { RemoveFirst(pickUps_, c); }
void LootInPlay::AddChestCollection(Collectible& c) { chests_.emplace_back(&c); }
void LootInPlay::RemoveFromChestCollection(Collectible& c) { RemoveFirst(chests_, c); }

void LootInPlay::RefreshWeaponIcons() { SiblingPart(*this, hud_).RefreshWeaponIcons(); }
void LootInPlay::RefreshWeaponDetails() { SiblingPart(*this, hud_).RefreshWeaponDetails(); }

bool LootInPlay::IsFollowed(const GameObject& combatant) const {
    return SiblingPart(*this, roster_).IsFollowed(combatant);
}

void LootInPlay::ShakeFollowCamera(float amount, float duration) {
    if (MCamera* cam = SiblingPart(*this, flow_).CameraRig()) cam->ShakeCam(amount, duration);
}

}  // namespace game
