#pragma once
// Shots the way a weapon launches them, for tests and benchmarks on the real match scene.
#include <vector>

#include "combatants/Player.h"
#include "match/MatchParts.h"
#include "platform/core/Mathf.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody.h"
#include "weapons/Bullet.h"
#include "weapons/BulletPool.h"
#include "weapons/Weapon.h"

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
    b.Credit.Shooter = shooter ? &shooter->gameObject() : nullptr;
    return true;
}

// Puts a weapon of the match's kind `kind` with a bottomless magazine into every
// combatant's hand, each combatant turned 18 degrees further than the last, so that their
// shots meet houses, the ground and each other. Returns them, to call Shoot on.
inline std::vector<game::Player*> ArmEveryone(game::MatchFlow& match, size_t kind) {
    std::vector<game::Player*> shooters;
    for (const eng::Ref<game::Player>& p : match.Roster()) {
        eng::GameObject& gun = match.scene().Instantiate(*match.GetComponent<game::LootScatter>()->WeaponKinds()[kind], p->transform().position(), eng::Quaternion{1, 0, 0, 0});
        game::Weapon& w = *gun.GetComponent<game::Weapon>();
        w.Engage(*p->WeaponHolder);
        w.MaxBullets = w.Bullets = 1 << 30;
        p->transform().SetRotation(eng::Euler(-3.0f, static_cast<float>(shooters.size()) * 18.0f, 0.0f));
        shooters.push_back(p.Get());
    }
    return shooters;
}

}  // namespace weapontest
