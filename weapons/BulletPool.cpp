#include "weapons/BulletPool.h"

#include "weapons/Bullet.h"
#include "weapons/DormantBuild.h"
#include "weapons/Impact.h"

namespace game {

namespace {

// Far below the sea floor: nothing there is ever seen.
constexpr float kOutOfWorld = -50.0f;

float ExpiryOf(const GameObject& go) {
    if (const Bullet* b = go.GetComponent<Bullet>()) return b->Timestamp;
    if (const Impact* i = go.GetComponent<Impact>()) return i->Timestamp;
    return 0.0f;
}

}  // namespace

void BulletPool::Build(const Template& t, std::vector<Ref<GameObject>>& into, int i) {
    if (!t) return;
    into[static_cast<size_t>(i)] = BuildDormant(t, BulletHolder ? *BulletHolder : transform());
}

void BulletPool::Start() {
    const size_t n = MaxBullets > 0 ? static_cast<size_t>(MaxBullets) : 0;
    for (auto* pool : {&TheBulletsCase, &TheBullets, &TheMetalImpacts, &TheConcreteImpacts, &TheDirtImpacts,
                       &TheBloodImpacts})
        pool->assign(n, nullptr);
    for (int i = 0; i < MaxBullets; ++i) {
        Build(BulletPref, TheBullets, i);
        Build(MetalImpactPref, TheMetalImpacts, i);
        Build(ConcreteImpactPref, TheConcreteImpacts, i);
        Build(DirtImpactPref, TheDirtImpacts, i);
        Build(BloodImpactPref, TheBloodImpacts, i);
        Build(BulletCase, TheBulletsCase, i);
    }
}

void BulletPool::ManualUpdate() {
    // A case that slipped through the ground would fall for the rest of the match, a body
    // the physics steps and sweeps every step; down there it goes back to the pool.
    for (const Ref<GameObject>& entry : TheBulletsCase)
        if (GameObject* go = entry.Get(); go && go->activeSelf() && go->transform().position().y < kOutOfWorld)
            go->SetActive(false);
}

GameObject* BulletPool::TakeExpired(std::vector<Ref<GameObject>>& pool) {
    const float now = Time().time();
    for (const Ref<GameObject>& entry : pool) {
        GameObject* go = entry.Get();
        if (!go || !(ExpiryOf(*go) < now)) continue;
        if (Bullet* b = go->GetComponent<Bullet>()) b->BulletDisabled();
        go->SetActive(false);
        return go;
    }
    return nullptr;
}

GameObject* BulletPool::GetBullet() { return TakeExpired(TheBullets); }

GameObject* BulletPool::GetBulletCase() {
    if (GameObject* go = TakeExpired(TheBulletsCase)) return go;
    // A case is only ever switched off by a getter, so this finds the ones handed out and
    // never launched.
    for (const Ref<GameObject>& entry : TheBulletsCase) {
        GameObject* go = entry.Get();
        if (!go || go->activeSelf()) continue;
        if (Bullet* b = go->GetComponent<Bullet>()) b->Pool = this;
        return go;
    }
    return nullptr;
}

GameObject* BulletPool::GetImpact(std::vector<Ref<GameObject>>& pool) {
    if (GameObject* go = TakeExpired(pool)) return go;
    for (const Ref<GameObject>& entry : pool)
        if (GameObject* go = entry.Get(); go && !go->activeSelf()) return go;
    return nullptr;
}

GameObject* BulletPool::GetMetalImpact() { return GetImpact(TheMetalImpacts); }
GameObject* BulletPool::GetConcreteImpact() { return GetImpact(TheConcreteImpacts); }
GameObject* BulletPool::GetDirtImpact() { return GetImpact(TheDirtImpacts); }
GameObject* BulletPool::GetBloodImpact() { return GetImpact(TheBloodImpacts); }

}  // namespace game
