// Loot within reach: which item a combatant is taking, and the take itself.
#include "combatants/Arena.h"
#include "combatants/Player.h"
#include "loot/Collectible.h"
#include "platform/ui/Image.h"
#include "weapons/Weapon.h"

namespace game {

namespace {

constexpr float kReach = 1.5f;

}  // namespace

void Player::CollisionMan() {
    const Arena& arena = *TheArena;
    const float now = Time().time();
    const Vector3 at = transform().position();
    auto distance = [&](const Component& c) { return glm::distance(c.transform().position(), at); };
    auto outOfReach = [&] { return HitObj && glm::distance(HitObj->transform().position(), at) > kReach; };

    if (!IsNpc || CooldownCheck_ < now) {
        if (outOfReach()) LeaveLootTarget();
        // Each list stops at its first match and a later list overrides an earlier one: a
        // pick-up wins over a weapon, a weapon over a chest.
        for (const Ref<Collectible>& chest : arena.ChestsInPlay())
            if (chest && distance(*chest) < kReach) {
                HitObj = chest->gameObject();
                break;
            }
        for (const Ref<Weapon>& weapon : arena.WeaponsInPlay())
            if (weapon && weapon->NotTaken && weapon->NotTaken->activeInHierarchy() && distance(*weapon) < kReach) {
                HitObj = weapon->gameObject();
                break;
            }
        for (const Ref<Collectible>& item : arena.PickUpsInPlay())
            if (item && distance(*item) < kReach) {
                HitObj = item->gameObject();
                break;
            }
        CooldownCheck_ = now + 1.0f;
    }
    if (outOfReach()) LeaveLootTarget();
}

void Player::LeaveLootTarget() {
    // Leaving wipes what this combatant had gathered, so a take is one unbroken second of
    // contact; someone else's take of the same item is left alone.
    if (Weapon* weapon = HitObj->GetComponentInParent<Weapon>(true); weapon && weapon->Taker == &transform()) {
        weapon->LoadTakeTime = 0.0f;
        if (weapon->LoadTakeImg) weapon->LoadTakeImg->SetFillAmount(0.0f);
    }
    if (Collectible* item = HitObj->GetComponentInParent<Collectible>(true); item && item->Taker == &transform()) {
        item->LoadTakeTime = 0.0f;
        if (item->LoadTakeImg) item->LoadTakeImg->SetFillAmount(0.0f);
    }
    HitObj.Reset();
}

void Player::TakeLoot() {
    GameObject* target = HitObj.Get();
    if (!target) return;
    // Only loot that is active in the scene counts: a carried box (under the switched-off
    // holder), an opened chest or a drunk drink is let go rather than taken again.
    if (Weapon* weapon = target->GetComponentInParent<Weapon>()) {
        if (WeaponHolder) weapon->Taking(*WeaponHolder);
        return;
    }
    if (Collectible* item = target->GetComponentInParent<Collectible>()) {
        item->Taking(transform());
        return;
    }
    HitObj.Reset();
}

}  // namespace game
