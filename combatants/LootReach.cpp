#include "combatants/LootReach.h"

#include "combatants/Arena.h"
#include "combatants/Player.h"
#include "loot/Collectible.h"
#include "platform/core/VectorMath.h"
#include "platform/ui/Image.h"
#include "weapons/Weapon.h"

namespace game {

namespace {

constexpr float kReach = 1.5f;

}  // namespace

void LootReach::LookAround() {
    const Arena& arena = *combatant().arena();
    const float now = Time().time();
    const Vector3 at = transform().position();
    auto distance = [&](const Component& c) { return Distance(c.transform().position(), at); };
    auto outOfReach = [&] { return target_ && Distance(target_->transform().position(), at) > kReach; };

    if (combatant().IsHuman() || nextLook_ < now) {
        if (outOfReach()) LeaveTarget();
        // Each list stops at its first match and a later list overrides an earlier one: a
        // pick-up wins over a weapon, a weapon over a chest.
        for (const Ref<Collectible>& chest : arena.ChestsInPlay())
            if (chest && distance(*chest) < kReach) {
                target_ = chest->gameObject();
                break;
            }
        for (const Ref<Weapon>& weapon : arena.WeaponsInPlay())
            if (weapon && weapon->NotTaken && weapon->NotTaken->activeInHierarchy() && distance(*weapon) < kReach) {
                target_ = weapon->gameObject();
                break;
            }
        for (const Ref<Collectible>& item : arena.PickUpsInPlay())
            if (item && distance(*item) < kReach) {
                target_ = item->gameObject();
                break;
            }
        nextLook_ = now + 1.0f;
    }
    if (outOfReach()) LeaveTarget();
}

void LootReach::LeaveTarget() {
    // Leaving wipes what this combatant had gathered, so a take is one unbroken second of
    // contact; someone else's take of the same item is left alone.
    if (Weapon* weapon = target_->GetComponentInParent<Weapon>(true); weapon && weapon->Taker == &transform()) {
        weapon->LoadTakeTime = 0.0f;
        if (weapon->LoadTakeImg) weapon->LoadTakeImg->SetFillAmount(0.0f);
    }
    if (Collectible* item = target_->GetComponentInParent<Collectible>(true); item && item->Taker == &transform()) {
        item->LoadTakeTime = 0.0f;
        if (item->LoadTakeImg) item->LoadTakeImg->SetFillAmount(0.0f);
    }
    target_.Reset();
}

void LootReach::Take() {
    GameObject* target = target_.Get();
    if (!target) return;
    // Only loot that is active in the scene counts: a carried box (under the switched-off
    // holder), an opened chest or a drunk drink is let go rather than taken again.
    if (Weapon* weapon = target->GetComponentInParent<Weapon>()) {
        if (Transform* hand = combatant().slots().Hand()) weapon->Taking(*hand);
        return;
    }
    if (Collectible* item = target->GetComponentInParent<Collectible>()) {
        item->Taking(transform());
        return;
    }
    target_.Reset();
}

}  // namespace game
