#pragma once
// A combatant's weapons: the slots (an empty slot is empty) and the active one, the spare
// ammunition per type, the boxes it carries, the fire-rate gate, switching, dropping, and the
// reload of an empty magazine. It is what a weapon and an item of loot deal with (their
// bearer and taker); the drinks it passes on to the vitals, what it was about to take to the
// loot within reach.
#include <vector>

#include "combatants/CombatantPart.h"
#include "loot/LootTaker.h"

namespace eng {
class AudioSource;
}

namespace game {

class IKControl;

class WeaponSlots : public CombatantPart, public LootTaker {
public:
    // Wiring: the number of slots, the mount a taken weapon hangs on, the switched-off holder
    // carried boxes wait under, and the click of a trigger pulled on an empty magazine.
    void MakeSlots(int count) { slots_.resize(static_cast<size_t>(count)); }
    void SetHand(Transform& hand) { hand_ = hand; }
    Transform* Hand() const { return hand_.Get(); }
    void SetBoxHolder(GameObject& holder) { boxHolder_ = holder; }
    void SetEmptyClick(eng::AudioSource& click);
    // The spare counters, by ammunition type (what it lands with).
    void StockAmmo(std::vector<int> counts) { spare_ = std::move(counts); }
    // Room for this many carried boxes, so a take does not grow the list mid-match.
    void MakeRoomForBoxes(size_t count) { boxes_.reserve(count); }

    const std::vector<Ref<Weapon>>& Slots() const { return slots_; }
    // The spare rounds of an ammunition type; 0 where it keeps no counter.
    int Spare(int ammoType) const;
    const std::vector<Ref<Collectible>>& CarriedBoxes() const { return boxes_; }
    // For a test or a staged scene: `weapon` (or nothing) in slot `slot`, which becomes the
    // active one when `select` is set, without taking, switching or showing anything.
    void PutInSlot(int slot, Weapon* weapon, bool select = false);

    // The active slot through the fire-rate gate; several calls in a frame fire at most once.
    void Shoot();
    // The trigger is not pulled this frame: the active weapon's recoil returns.
    void ReleaseTrigger();
    // Near the end of the combatant's frame: the aiming rig on or off with the active slot,
    // and the reload of an empty magazine (timed by the HUD for the followed human, here for
    // everyone else).
    void ReadyWeapon(float dt);
    // At its elimination: the carried-box holder falls, every weapon and every carried box
    // lies where it fell, as loot again.
    void DropLoot();

    // What a weapon asks of its bearer and an item of loot of its taker.
    Transform& BearerTransform() override { return transform(); }
    bool IsBot() const override;
    int* SpareAmmo(int ammoType) override;
    float CurrentShield() const override;
    float CurrentHealth() const override;
    void DrinkShield(float amount) override;
    void DrinkHealth(float amount) override;
    std::vector<Ref<Weapon>>& Slots() override { return slots_; }
    int ActiveSlotIndex() const override { return active_; }
    Weapon* ActiveSlot() const override;
    void ChangeWeapon(int which) override;
    void RemoveWeapon(int which) override;
    void ForgetLootTarget() override;
    void CarryBox(Collectible& box) override;

private:
    // The aiming rig of the shown model, or null.
    IKControl* Rig();

    std::vector<Ref<Weapon>> slots_;
    int active_ = 0;
    std::vector<int> spare_;
    std::vector<Ref<Collectible>> boxes_;
    Ref<Transform> hand_;
    Ref<GameObject> boxHolder_;
    Ref<eng::AudioSource> emptyClick_;
    Ref<IKControl> rig_;
    // How far the untimed reload of an empty magazine has come (0 to 1).
    float reload_ = 0.0f;
};

}  // namespace game
