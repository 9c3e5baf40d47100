#pragma once
// Every shot, ejected case and surface impact of a match, built once on the controller object
// when the match starts and reused for the whole match: nothing is created or destroyed during
// play. An object is handed out again once its expiry time (Timestamp) has passed; the getters
// switch it off first, and the caller switches it on again. A getter with nothing free returns
// null, and MaxBullets of 0 or less makes every getter return null.
#include <vector>

#include "platform/core/Behaviours.h"
#include "platform/core/Template.h"

namespace game {

class Bullet;

class BulletPool : public Behaviour {
public:
    Template BulletCase;
    std::vector<Ref<GameObject>> TheBulletsCase;
    Template BulletPref;
    std::vector<Ref<GameObject>> TheBullets;
    Template MetalImpactPref;
    std::vector<Ref<GameObject>> TheMetalImpacts;
    Template ConcreteImpactPref;
    std::vector<Ref<GameObject>> TheConcreteImpacts;
    Template DirtImpactPref;
    std::vector<Ref<GameObject>> TheDirtImpacts;
    Template BloodImpactPref;
    std::vector<Ref<GameObject>> TheBloodImpacts;
    // Size of each of the six pools above.
    int MaxBullets = 0;
    // Parent of every pooled object and the point where they are built; the pool's own
    // object when empty.
    Ref<Transform> BulletHolder;
    std::vector<Bullet*> TheBulletsMoving;
    float timestamp = 0.0f;

    // Builds every pooled object, switched off, before the pool's first frame.
    void Start() override;
    // Called by the match each frame, right after the coins: cases that fell through
    // the ground go back to the pool.
    void ManualUpdate();

    // A projectile whose reuse time has passed, already switched off; null when none has.
    GameObject* GetBullet();
    // Same for a case, then the first case that is switched off (its reuse time kept).
    GameObject* GetBulletCase();
    // An impact of that kind whose reuse time has passed (switched off), else the first one
    // that is off, else null.
    GameObject* GetMetalImpact();
    GameObject* GetConcreteImpact();
    GameObject* GetDirtImpact();
    GameObject* GetBloodImpact();

private:
    void Build(const Template& t, std::vector<Ref<GameObject>>& into, int i);
    GameObject* TakeExpired(std::vector<Ref<GameObject>>& pool);
    GameObject* GetImpact(std::vector<Ref<GameObject>>& pool);
};

}  // namespace game
