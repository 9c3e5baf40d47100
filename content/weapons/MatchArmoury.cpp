#include "content/weapons/MatchArmoury.h"

#include "content/loot/CoinTemplate.h"
#include "content/weapons/BarrelTemplate.h"
#include "content/weapons/PoolTemplates.h"
#include "platform/core/Scene.h"
#include "weapons/BulletPool.h"

namespace content {

using namespace eng;

game::BulletPool& AddBulletPool(GameObject& controller, const GameAssets& assets) {
    // Far below the island, so nothing built there is seen or touched before it is used.
    GameObject& holder = controller.scene().CreateObject("BulletHolder");
    holder.transform().SetPosition({0, -500, 0});

    const PoolTemplates t = MakePoolTemplates(assets);
    // The coins first: they are built before the shots, at the same holder.
    AddCoinPool(controller, &holder.transform());
    game::BulletPool& pool = controller.AddComponent<game::BulletPool>();
    pool.BulletCase = t.bulletCase;
    pool.BulletPref = t.projectile;
    pool.MetalImpactPref = t.metalImpact;
    pool.ConcreteImpactPref = t.concreteImpact;
    pool.DirtImpactPref = t.dirtImpact;
    pool.BloodImpactPref = t.bloodImpact;
    pool.MaxBullets = kPoolSize;
    pool.BulletHolder = holder.transform();
    return pool;
}

void PlaceBarrels(Scene& scene, const std::vector<IslandPlace>& places, const GameAssets& assets) {
    const Template barrel = BarrelTemplate(assets);
    // The barrels come from one template and so share materials and meshes. Yaw turns each about
    // the vertical axis; an empty list places none.
    for (const IslandPlace& p : places) scene.Instantiate(barrel, p.position, Euler(0, p.yaw, 0));
}

}  // namespace content
