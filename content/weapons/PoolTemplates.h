#pragma once
// The looks and bodies of everything the projectile pool holds: the shot with its tracer,
// the ejected case and shotgun shell, the four surface impacts (the blood one with its
// floating damage number) and the rocket's blast.
#include "platform/core/Template.h"

namespace content {

class GameAssets;

struct PoolTemplates {
    eng::Template projectile, bulletCase, metalImpact, concreteImpact, dirtImpact, bloodImpact, explosion;
};

PoolTemplates MakePoolTemplates(const GameAssets& assets);

// A blast as rockets and barrels use it: fireball, smoke, a scorch mark, the bang. The
// credit fields are left for whoever sets it off.
eng::Template ExplosionTemplate(const GameAssets& assets);

}  // namespace content
