#pragma once
// A gun, a launcher or a drink: lying in the arena as loot, or held in a combatant's slot. It
// owns its magazine, its launch of one projectile per muzzle, the recoil kick and return, the
// spin while empty, and the take by which a combatant standing next to it picks it up after
// a second. The fire-rate gate, the slots, the spare ammunition and the reload timing are the
// combatant's.
#include <vector>

#include "platform/core/Behaviours.h"
#include "platform/ui/Sprite.h"
#include "presentation/GripSource.h"

namespace eng {
class Image;
}

namespace eng {
struct Collision;
}

namespace game {

class WeaponBearer;
class WeaponRegistry;

class Weapon : public Behaviour, public GripSource {
public:
    bool Engaged = false;
    bool IsProjectile = false;
    bool Consumable = false;
    bool IsShield = false;
    int MaxConsumable = 3;
    int AmmoType = 0;
    // Fraction of a reload done per second.
    float ReloadTime = 2.0f;
    int Bullets = 30;
    int MaxBullets = 30;
    eng::Sprite Icon;
    // Grips and aim pivot for the aiming rig.
    Ref<Transform> RH;
    Ref<Transform> LH;
    Ref<Transform> GunPivot;
    // Seconds between two shots.
    float FireRate = 0.1f;
    float timestamp = 0.0f;
    Ref<Transform> ActualGun;
    Ref<Transform> DefaultPos;
    Ref<Transform> RecoilPos;
    float ResetSpeed = 5.0f;
    float ResetRotSpeed = 5.0f;
    std::vector<Ref<Transform>> Muzzle;
    std::vector<Ref<GameObject>> MuzzleFlash;
    std::vector<Ref<Transform>> MuzzleExit;
    float BulletForce = 100.0f;
    float Damage = 100.0f;
    // The look while held and the look while lying; the lying look's active flag is how
    // combatants recognise a weapon on the ground.
    Ref<GameObject> Taken;
    Ref<GameObject> NotTaken;
    float LoadTakeTime = 0.0f;
    Ref<eng::Image> LoadTakeImg;
    float TheDecayTime = 1.0f;
    Ref<Transform> Taker;
    Ref<GameObject> TheCanvas;
    float ShakeAmount = 1.0f;
    float ShakeDuration = 1.0f;

    void Start() override;
    void OnCollisionEnter(const eng::Collision& collision) override;

    // One frame of a take by the combatant whose hand mount is Target.
    void Taking(Transform& Target);
    void Engage(Transform& Target);
    // Drops the weapon on the ground below the hand mount it was last held by.
    void Disengage();
    // One shot (one projectile per muzzle) or one use of a drink; the gate is the combatant's.
    void Shoot();
    // Fills the magazine from the holder's spare ammunition (what was left in it is lost).
    void Reload();
    // The frame without a shot: recoil return or the empty spin, flashes off.
    void ResetShoot();
    // Landed too high: out of the match.
    void Delete();

    // The combatant holding it (found among its parents), or null while it lies on the ground.
    WeaponBearer* holder() const;

    Transform* RightHandGrip() const override { return RH.Get(); }
    Transform* LeftHandGrip() const override { return LH.Get(); }
    Transform* AimPivot() const override { return GunPivot.Get(); }

private:
    Routine DisableTake();
    void DropBody();
    void UsedUp(WeaponBearer& p);
    void Launch(WeaponBearer& p, size_t muzzle);
    // The match it registered with when it started, or null outside a match.
    WeaponRegistry* match() const;

    Ref<Transform> PrevTarget;
    float CooldownTimestamp = 0.0f;
    bool landed_ = false;
    // The behaviour on the controller object that is the match's WeaponRegistry.
    Ref<Behaviour> Registry;
};

}  // namespace game
