#pragma once
// Shots the way a weapon launches them, for tests and benchmarks on the real match scene.
#include "combatants/Player.h"
#include "platform/core/Mathf.h"
#include "platform/physics/Rigidbody.h"
#include "weapons/Bullet.h"
#include "weapons/BulletPool.h"

namespace weapontest {

// One muzzle's launch; false when the pool had no shot free.
inline bool Launch(game::BulletPool& pool, game::Player* shooter, eng::Vector3 from, eng::Vector3 dir, float damage,
                   float force) {
    eng::GameObject* go = pool.GetBullet();
    if (!go) return false;
    go->SetActive(true);
    auto* body = go->GetComponent<eng::Rigidbody>();
    const eng::Quaternion aim = eng::LookRotation(dir);
    body->SetKinematic(true);
    go->transform().SetPositionAndRotation(from, aim);
    body->SetKinematic(false);
    game::Bullet& b = *go->GetComponent<game::Bullet>();
    b.BulletEnabled(damage, 10.0f, false, force);
    body->AddForce(aim * eng::kForward * force);
    b.TheShooter = shooter;
    return true;
}

}  // namespace weapontest
