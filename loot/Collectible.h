#pragma once
// Loot that is not a weapon: an ammunition box, a shield or health drink, or a chest that
// bursts into other loot. It is taken by one second of contact (LoadTakeTime reaching 1),
// shown as the fill of a world-space image; it never goes into a weapon slot.
//
// Life of an item: its creation step (Start) registers it with the LootRegistry found by the
// tag "GameController" (as a chest, or as a pick-up) and,
// for a chest, builds one switched-off item from TheObjs at each SpawnPos. A combatant whose
// loot target it is calls Taking every frame; at 1 second GetAmmo gives it away. A box is
// carried under the taker's switched-off ConsumableHolder until the taker is eliminated,
// which runs the creation step again so the box lies as loot where its carrier fell.
// An item with a Rigidbody lands on its first contact: higher than 1 unit it is removed,
// otherwise it is put down at height 0 and the body goes.
//
// Without a registry in the scene the item registers nowhere (nothing can find it).
#include <vector>

#include "platform/core/Behaviours.h"

namespace eng {
class Image;
class ParticleSystem;
}  // namespace eng

namespace game {

class LootRegistry;
class LootTaker;

class Collectible : public Behaviour {
public:
    bool IsChest = false;
    std::vector<Ref<Transform>> SpawnPos;
    std::vector<const Template*> TheObjs;
    Ref<GameObject> Opened;
    Ref<GameObject> NotOpened;
    // A drink rather than an ammunition box.
    bool NotAmmo = false;
    bool IsShield = false;
    float HowMuchHealth = 100.0f;
    int WhichAmmo = 0;
    int HowMany = 10;
    float LoadTakeTime = 0.0f;
    Ref<eng::Image> LoadTakeImg;
    Ref<GameObject> TheCanvas;
    Ref<Transform> Taker;
    Ref<eng::ParticleSystem> TakeEffect;

    // The creation step. The engine runs it before the item's first frame; the carrier's
    // elimination runs it again on each carried box. A chest builds its contents only once.
    void Start() override;
    // Once per frame while a combatant's loot target is this item; Target is that
    // combatant's own transform (or a child of it). Ignored when no combatant owns Target.
    void Taking(Transform& Target);
    // Gives the item to TheOne: opens a chest, hands over a box, or drinks a drink below 100.
    void GetAmmo(LootTaker& TheOne);
    // Removes the item from play: unregistered and switched off.
    void Delete();
    // Landing, for an item that still has its Rigidbody; any other contact is ignored.
    void OnCollisionEnter(const Collision& collision) override;
    // The pending reset dies with the object, so its work is done here: a box that comes back
    // as loot starts its take from 0.
    void OnDisable() override;

    // A chest's built contents, in SpawnPos order (empty for other items).
    const std::vector<Ref<GameObject>>& InstantiatedObjs() const { return InstantiatedObjs_; }

private:
    Routine DisableTake();
    void ShowTakeEffect();
    void ResetTake();
    LootRegistry* match() const;

    float CooldownTimestamp_ = 0.0f;
    bool Started_ = false;
    // The behaviour on the controller object that is the match's LootRegistry.
    Ref<Behaviour> registry_;
    std::vector<Ref<GameObject>> InstantiatedObjs_;
    bool built_ = false;
};

}  // namespace game
