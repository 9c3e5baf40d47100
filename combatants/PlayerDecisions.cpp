// A bot's small priority machine, run right after each perception check: arm itself, drink
// shield, heal, fight, or make for the storm's centre, and where to go for it.
#include "combatants/Player.h"
#include "combatants/Arena.h"
#include "loot/Collectible.h"
#include "storm/StormCircle.h"
#include "weapons/Weapon.h"

namespace game {

namespace {

// Bots look for loot no further than this.
constexpr float kSearchRadius = 1000.0f;
// A fight is taken up only this close.
constexpr float kFightRadius = 20.0f;

}  // namespace

void Player::PriorityMan() {
    const Arena& arena = *TheArena;
    StormCircle& storm = *arena.Storm();
    const Vector3 at = transform().position();

    TotalWeapons = TotalHealthWeapons = TotalShieldWeapons = 0;
    for (const Ref<Weapon>& slot : TheWeapons) {
        const Weapon* w = slot.Get();
        if (!w) continue;
        if (!w->Consumable)
            ++TotalWeapons;
        else if (w->IsShield)
            ++TotalShieldWeapons;
        else
            ++TotalHealthWeapons;
    }

    const float now = Time().time();
    const Weapon* active = ActiveSlot();
    const bool spareAmmo = active && active->AmmoType >= 0 && static_cast<size_t>(active->AmmoType) < Ammo.size() &&
                           Ammo[active->AmmoType] >= 1;
    // Drinking is for a quiet moment, armed and stocked, on the safe side of the next circle.
    const bool calm = !TargetAround && spareAmmo && !OutsideInnerCirlce && arena.Roster().size() != 1;
    const Player* target = ShootTarget ? ShootTarget->gameObject().GetComponent<Player>() : nullptr;

    if (TotalWeapons == 0 && !OutsideCirlce && !arena.Over())
        Priority = kArm;
    else if (Shield < 100.0f && now < ShieldAroundTimestamp && calm)
        Priority = kShield;
    else if (Health < 100.0f && now < HealthAroundTimestamp && calm)
        Priority = kHeal;
    else if (TargetAround && target && TotalWeapons != 0 && glm::distance(at, ShootTarget->position()) < kFightRadius &&
             active && !active->Consumable && active->Bullets >= 1 && !arena.Over())
        Priority = kFight;
    else
        Priority = kStormCentre;

    float best = kSearchRadius;
    Transform* found = nullptr;
    auto consider = [&](const Component& c) {
        const float d = glm::distance(at, c.transform().position());
        if (d < best) {
            best = d;
            found = &c.transform();
        }
    };

    switch (Priority) {
        case kArm:
            for (const Ref<Weapon>& w : arena.WeaponsInPlay())
                if (w && !w->Consumable && !w->Engaged) consider(*w);
            for (const Ref<Collectible>& chest : arena.ChestsInPlay())
                if (chest) consider(*chest);
            if (found) Destination = found;
            break;
        case kShield:
        case kHeal: {
            // A bot already on its way to a pick-up keeps going there.
            if (!Destination || Destination->gameObject().GetComponent<Collectible>()) break;
            const bool shield = Priority == kShield;
            const Vector3 centre = storm.MovingCircle->position();
            const float size = storm.MovingCircle->localScale().x;
            for (const Ref<Collectible>& c : arena.PickUpsInPlay())
                if (c && c->NotAmmo && c->IsShield == shield &&
                    glm::distance(centre, c->transform().position()) + storm.Radius < size)
                    consider(*c);
            if (found) Destination = found;
            break;
        }
        case kFight:
            Destination = ShootTarget;
            break;
        default:
            ChangeWeapon(0);
            if (arena.Over())
                Destination.Reset();
            else
                Destination = storm.MovingCircle;
            break;
    }
}

}  // namespace game
