#include "content/loot/CoinTemplate.h"

#include <memory>

#include "loot/Coin.h"
#include "loot/CoinPool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"

namespace content {

using namespace eng;

Template CoinTemplate() {
    auto gold = std::make_shared<Material>("CoinGold", Color(1.0f, 0.78f, 0.16f, 1));
    gold->emissionColor = Color(0.35f, 0.22f, 0.02f, 1);
    auto face = std::make_shared<Material>("CoinFace", Color(1.0f, 0.9f, 0.45f, 1));
    face->emissionColor = Color(0.45f, 0.32f, 0.06f, 1);
    // Seen from above a disc on edge is thin: big enough to spot, small enough to be a coin.
    auto disc = Primitives::Cylinder(0.42f, 0.09f, 28);
    auto boss = Primitives::Cylinder(0.27f, 0.12f, 20);
    return Template{"Coin", [=](GameObject& root) {
                        root.AddComponent<game::Coin>();
                        Scene& s = root.scene();
                        GameObject& look = s.CreateObject("Look", &root.transform());
                        look.transform().SetLocalPosition({0, 0.9f, 0});
                        look.transform().SetLocalRotation(Euler(90, 0, 0));
                        look.AddComponent<MeshRenderer>(disc, gold);
                        GameObject& centre = s.CreateObject("Face", &look.transform());
                        centre.AddComponent<MeshRenderer>(boss, face).castShadows = false;
                        GameObject& glow = s.CreateObject("Glow", &root.transform());
                        glow.transform().SetLocalPosition({0, 0.9f, 0});
                        glow.AddComponent<ParticleSystem>(ParticleSettings{
                            .rateOverTime = 6, .startLifetime = 0.8f, .startSpeed = 0.6f, .coneAngle = 60,
                            .shapeRadius = 0.4f, .startSize = 0.22f, .endSize = 0.02f,
                            .startColor = Color(1.0f, 0.92f, 0.5f, 0.9f), .endColor = Color(1.0f, 0.8f, 0.2f, 0.0f),
                            .maxParticles = 12, .additive = true});
                    }};
}

game::CoinPool& AddCoinPool(GameObject& controller, Transform* holder) {
    game::CoinPool& pool = controller.AddComponent<game::CoinPool>();
    pool.TheCoin = CoinTemplate();
    pool.CoinHolder = holder;
    return pool;
}

}  // namespace content
