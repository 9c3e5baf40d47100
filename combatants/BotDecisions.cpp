// A bot's small priority machine, run right after each look about: arm itself, drink shield,
// heal, fight, or make for the storm's centre, and where to go for it.
#include "combatants/Arena.h"
#include "combatants/BotBrain.h"
#include "combatants/Player.h"
#include "loot/Collectible.h"
#include "platform/core/VectorMath.h"
#include "storm/StormCircle.h"
#include "weapons/Weapon.h"

namespace game {

namespace {

// Bots look for loot no further than this.
constexpr float kSearchRadius = 1000.0f;
// A fight is taken up only this close.
constexpr float kFightRadius = 20.0f;

}  // namespace

void BotBrain::Decide() {
    Player& self = combatant();
    const Arena& arena = *self.arena();
    StormCircle& storm = *arena.Storm();
    WeaponSlots& slots = self.slots();
    const Vitals& vitals = self.vitals();
    const Vector3 at = transform().position();

    armedSlots_ = 0;
    for (const Ref<Weapon>& slot : slots.Slots())
        if (const Weapon* w = slot.Get(); w && !w->Consumable) ++armedSlots_;

    const float now = Time().time();
    const Weapon* active = slots.ActiveSlot();
    const bool spareAmmo = active && slots.Spare(active->AmmoType) >= 1;
    // Drinking is for a quiet moment, armed and stocked, on the safe side of the next circle.
    const bool calm = !targetAround_ && spareAmmo && !vitals.OutsideNextCircle() && arena.Roster().size() != 1;
    const Player* target = target_ ? target_->gameObject().GetComponent<Player>() : nullptr;

    if (armedSlots_ == 0 && !vitals.OutsideStorm() && !arena.Over())
        goal_ = BotGoal::Arm;
    else if (vitals.Shield() < 100.0f && now < shieldSeenUntil_ && calm)
        goal_ = BotGoal::Shield;
    else if (vitals.Health() < 100.0f && now < healthSeenUntil_ && calm)
        goal_ = BotGoal::Heal;
    else if (targetAround_ && target && armedSlots_ != 0 && Distance(at, target_->position()) < kFightRadius &&
             active && !active->Consumable && active->Bullets >= 1 && !arena.Over())
        goal_ = BotGoal::Fight;
    else
        goal_ = BotGoal::StormCentre;

    float best = kSearchRadius;
    Transform* found = nullptr;
    auto consider = [&](const Component& c) {
        const float d = Distance(at, c.transform().position());
        if (d < best) {
            best = d;
            found = &c.transform();
        }
    };

    switch (goal_) {
        case BotGoal::Arm:
            for (const Ref<Weapon>& w : arena.WeaponsInPlay())
                if (w && !w->Consumable && !w->Engaged) consider(*w);
            for (const Ref<Collectible>& chest : arena.ChestsInPlay())
                if (chest) consider(*chest);
            if (found) HeadFor(found);
            break;
        case BotGoal::Shield:
        case BotGoal::Heal: {
            // A bot already on its way to a pick-up keeps going there.
            if (!destination_ || destination_->gameObject().GetComponent<Collectible>()) break;
            const bool shield = goal_ == BotGoal::Shield;
            const Vector3 centre = storm.MovingCircle->position();
            const float size = storm.MovingCircle->localScale().x;
            for (const Ref<Collectible>& c : arena.PickUpsInPlay())
                if (c && c->NotAmmo && c->IsShield == shield &&
                    Distance(centre, c->transform().position()) + storm.Radius < size)
                    consider(*c);
            if (found) HeadFor(found);
            break;
        }
        case BotGoal::Fight:
            HeadFor(target_.Get());
            break;
        case BotGoal::StormCentre:
            slots.ChangeWeapon(0);
            HeadFor(arena.Over() ? nullptr : storm.MovingCircle.Get());
            break;
    }
}

}  // namespace game
