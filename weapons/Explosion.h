#pragma once
// A blast: before its first frame it pushes every physics body within `radius`, sets off the
// explosive barrels there and deals a flat 100 to every combatant there, its own shooter
// included, credited to TheShooter. Without a shooter nobody is hurt. The creator writes the
// credit between building it and its first frame.
#include <string>

#include "platform/core/Behaviours.h"
#include "platform/ui/Sprite.h"

namespace game {

class Player;

class Explosion : public Behaviour {
public:
    float radius = 5.0f;
    float power = 10.0f;
    float lift = 30.0f;
    float speed = 10.0f;
    Ref<Player> TheShooter;
    Ref<Transform> LookObj;
    int AmmoType = 0;
    Ref<GameObject> BurnParticle;
    std::string KillerName;
    eng::Sprite WeaponIcon;
    float timestamp = 0.0f;

    void Start() override;
    void Explode();
    // Writes the credit on the combatant of COnfirmObj and deals it 100.
    void ObjDetect(Transform& COnfirmObj);

    // Colliders handled by the last blast.
    int times() const { return Times; }

private:
    bool Passed = false;
    int Times = 0;
};

}  // namespace game
