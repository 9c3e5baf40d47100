#include "content/weapons/BarrelTemplate.h"

#include <memory>

#include "weapons/AmmoTypes.h"
#include "content/GameAssets.h"
#include "content/ui/HudKit.h"
#include "content/weapons/PoolTemplates.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiObjects.h"
#include "weapons/Explosion.h"
#include "weapons/ExplosiveBarrel.h"

namespace content {

using namespace eng;

namespace {

constexpr float kHeight = 1.1f;
constexpr float kRadius = 0.4f;

GameObject& Part(GameObject& parent, const char* name, MeshPtr mesh, MaterialPtr material, Vector3 at) {
    GameObject& go = parent.scene().CreateObject(name, &parent.transform());
    go.transform().SetLocalPosition(at);
    go.AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    return go;
}

}  // namespace

Template BarrelTemplate(const GameAssets& assets) {
    auto red = std::make_shared<Material>("BarrelRed", Color{0.8f, 0.12f, 0.08f, 1.0f});
    auto band = std::make_shared<Material>("BarrelBand", Color{0.95f, 0.8f, 0.15f, 1.0f});
    auto charred = std::make_shared<Material>("BarrelCharred", Color{0.12f, 0.1f, 0.09f, 1.0f});
    auto drum = Primitives::Cylinder(kRadius, kHeight, 16);
    auto ring = Primitives::Cylinder(kRadius + 0.02f, 0.08f, 16);
    auto stump = Primitives::Cylinder(kRadius + 0.05f, kHeight * 0.35f, 10);
    Template blast = ExplosionTemplate(assets);
    const Sprite icon = assets.Icon("ammo_rockets");

    return {"ExplosiveBarrel", [=](GameObject& go) {
                go.tag = "ExplosiveBarrel";
                BoxCollider& box = go.AddComponent<BoxCollider>();
                box.size = {2 * kRadius, kHeight, 2 * kRadius};
                box.center = {0, kHeight / 2, 0};

                GameObject& intact = go.scene().CreateObject("NotDeadObj", &go.transform());
                Part(intact, "Drum", drum, red, {0, kHeight / 2, 0});
                Part(intact, "BandLow", ring, band, {0, kHeight * 0.3f, 0});
                Part(intact, "BandHigh", ring, band, {0, kHeight * 0.7f, 0});

                // The destroyed look: a burst stump and flames, and the blast that throws
                // whoever stands close (a launch death, like a rocket's).
                GameObject& dead = go.scene().CreateObject("DeadObj", &go.transform());
                dead.transform().SetLocalPosition({0, 0.3f, 0});
                dead.SetActive(false);
                blast.build(dead);
                game::Explosion& e = *dead.GetComponent<game::Explosion>();
                e.Credit.AmmoType = game::kAmmoRockets;
                e.Credit.ShooterName = "Barrel";
                e.Credit.WeaponIcon = icon;
                Part(dead, "Stump", stump, charred, {0, kHeight * 0.175f - 0.3f, 0});
                // What is left of it burns on.
                dead.AddComponent<ParticleSystem>(ParticleSettings{
                    .rateOverTime = 30.0f, .startLifetime = 0.7f, .startSpeed = 1.5f, .coneAngle = 15.0f,
                    .shapeRadius = 0.3f, .startSize = 0.5f, .endSize = 0.1f, .startColor = {1.0f, 0.6f, 0.15f, 1.0f},
                    .endColor = {0.8f, 0.15f, 0.05f, 0.0f}, .gravityModifier = -0.2f, .additive = true});

                // The bar floats over the drum, 1.2 by 0.15 units.
                Canvas& canvas = CreateWorldCanvas(go.scene(), "TheCanvas", {240, 30}, 0.005f, &go.transform());
                canvas.transform().SetLocalPosition({0, kHeight + 0.4f, 0});
                Slider& bar = ui::Bar(canvas.gameObject(), "HealthSlider", ui::kCentre, {240, 30}, {0, 0}, ui::kDanger);
                bar.SetRange(0, 1000);
                bar.SetValue(1000);

                game::ExplosiveBarrel& o = go.AddComponent<game::ExplosiveBarrel>();
                o.NotDeadObj = intact;
                o.DeadObj = dead;
                o.TheCanvas = canvas.gameObject();
                o.HealthSlider = bar;
            }};
}

}  // namespace content
