#pragma once
// A gun, a launcher or a drink: lying in the arena as loot, or held in a combatant's slot.
// This is its record as the match, the combatants and the aiming rig read it; the take, the
// shot, the reload and the recoil are the weapon's own operations, which come with the guns.
#include <vector>

#include "platform/core/Behaviours.h"
#include "platform/ui/Sprite.h"

namespace eng {
class Image;
}

namespace game {

class Weapon : public Behaviour {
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
};

}  // namespace game
