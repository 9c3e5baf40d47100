#include "content/weapons/PoolTemplates.h"

#include <memory>

#include "content/GameAssets.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObjects.h"
#include "weapons/Bullet.h"
#include "weapons/Explosion.h"
#include "weapons/Impact.h"
#include "weapons/ImpactText.h"

namespace content {

using namespace eng;

namespace {

MaterialPtr Glow(const char* name, Color c) {
    auto m = std::make_shared<Material>(name, c);
    // Unlit and emitting its own colour, the material looks equally bright in shade and in
    // sunlight.
    m->lit = false;
    m->emissionColor = c;
    return m;
}

GameObject& Look(GameObject& parent, const char* name, MeshPtr mesh, MaterialPtr material,
                 Quaternion rotation = Quaternion{1, 0, 0, 0}) {
    GameObject& go = parent.scene().CreateObject(name, &parent.transform());
    go.transform().SetLocalRotation(rotation);
    // AddComponent returns the renderer, so shadows can be turned off on the spot; tracers, cases
    // and scorch marks cast none.
    go.AddComponent<MeshRenderer>(std::move(mesh), std::move(material)).castShadows = false;
    return go;
}

// A one-off burst of `count` particles that plays each time its object is switched on, with
// room for no more.
ParticleSettings Burst(int count, ParticleSettings s) {
    s.maxParticles = count;
    return s.Once(count, 0.05f);
}

void Sound(GameObject& on, const GameAssets& assets, const char* clip, float volume) {
    AudioSource& s = on.AddComponent<AudioSource>();
    s.clip = assets.Sound(clip);
    s.volume = volume;
    s.playOnAwake = true;  // every time the pooled object is switched on
}

// Bursts come out of the object's +Y; the impact is placed with the shot's rotation, whose
// +Z runs into the surface, so the burst is turned to fly back toward the shooter.
GameObject& BackFacing(GameObject& root) {
    GameObject& go = root.scene().CreateObject("Burst", &root.transform());
    // Turning by -90 degrees about X takes +Y to -Z, back along the shot. Doing it on a child
    // leaves the root's own rotation free for placing the impact.
    go.transform().SetLocalRotation(Euler(-90, 0, 0));
    return go;
}

Template SurfaceImpact(const char* name, const GameAssets& assets, const char* clip, ParticleSettings burst,
                       ParticleSettings dust) {
    auto clipName = std::string(clip);
    return {name, [&assets, clipName, burst, dust](GameObject& go) {
                go.AddComponent<game::Impact>();
                GameObject& fx = BackFacing(go);
                fx.AddComponent<ParticleSystem>(burst);
                fx.AddComponent<ParticleSystem>(dust);
                Sound(go, assets, clipName.c_str(), 0.5f);
            }};
}

ParticleSettings Sparks() {
    return Burst(14, {.startLifetime = 0.25f, .startSpeed = 7.0f, .coneAngle = 60.0f, .startSize = 0.07f,
                      .endSize = 0.02f, .startColor = {1.0f, 0.85f, 0.4f, 1.0f}, .endColor = {1.0f, 0.4f, 0.1f, 0.0f},
                      .gravityModifier = 1.0f, .additive = true});
}

ParticleSettings Dust(Color c, float size) {
    return Burst(10, {.startLifetime = 0.6f, .startSpeed = 2.0f, .coneAngle = 60.0f, .startSize = size,
                      .endSize = size * 2.5f, .startColor = c, .endColor = {c.r, c.g, c.b, 0.0f},
                      .gravityModifier = 0.2f});
}

Template BloodImpact(const GameAssets& assets) {
    return {"BloodImpact", [&assets](GameObject& go) {
                game::Impact& impact = go.AddComponent<game::Impact>();
                GameObject& fx = BackFacing(go);
                fx.AddComponent<ParticleSystem>(
                    Burst(16, {.startLifetime = 0.6f, .startSpeed = 3.5f, .coneAngle = 60.0f, .startSize = 0.12f,
                               .endSize = 0.12f * 2.5f, .startColor = {0.75f, 0.05f, 0.08f, 1.0f},
                               .endColor = {0.75f, 0.05f, 0.08f, 0.0f}, .gravityModifier = 1.5f}));
                Sound(go, assets, "impact_flesh", 0.6f);

                // The number floats a little above the hit, on a panel 2 by 0.8 units.
                GameObject& holder = go.scene().CreateObject("TextHolder", &go.transform());
                holder.transform().SetLocalPosition({0, 0.6f, 0});
                Canvas& canvas = CreateWorldCanvas(go.scene(), "DamageCanvas", {200, 80}, 0.01f, &holder.transform());
                GameObject& number = CreateUiObject(go.scene(), "DamageText", &canvas.transform());
                number.GetComponent<RectTransform>()->SetAnchor({0.5f, 0.5f}, {200, 80});
                Text& text = number.AddComponent<Text>();
                text.fontSize = 56;
                text.bold = true;
                text.alignment = TextAnchor::MiddleCenter;
                text.wrap = false;
                text.color = game::Impact::kHealthColor;
                number.SetActive(false);
                impact.DamageText = text;
                impact.TextHolder = holder.transform();
                impact.TheImpactText = number.AddComponent<game::ImpactText>();
            }};
}

}  // namespace

Template ExplosionTemplate(const GameAssets& assets) {
    auto scorch = std::make_shared<Material>("Scorch", Color{0.08f, 0.07f, 0.06f, 0.85f});
    scorch->mode = Material::Mode::Transparent;
    auto disc = Primitives::Cylinder(1.6f, 0.02f, 20);
    return {"Explosion", [&assets, scorch, disc](GameObject& go) {
                game::Explosion& blast = go.AddComponent<game::Explosion>();
                go.AddComponent<ParticleSystem>(  // the fire
                    Burst(60, {.startLifetime = 0.6f, .startSpeed = 9.0f, .coneAngle = 90.0f, .startSize = 0.9f,
                               .endSize = 0.3f, .startColor = {1.0f, 0.75f, 0.25f, 1.0f},
                               .endColor = {0.9f, 0.2f, 0.05f, 0.0f}, .gravityModifier = -0.3f, .additive = true}));
                go.AddComponent<ParticleSystem>(  // the smoke
                    Burst(30, {.startLifetime = 2.0f, .startSpeed = 3.0f, .coneAngle = 70.0f, .startSize = 0.8f,
                               .endSize = 0.8f * 2.5f, .startColor = {0.25f, 0.23f, 0.22f, 0.8f},
                               .endColor = {0.25f, 0.23f, 0.22f, 0.0f}, .gravityModifier = -0.15f}));
                Sound(go, assets, "explosion", 1.0f);

                GameObject& burn = Look(go, "BurnParticle", disc, scorch);
                burn.transform().SetLocalPosition({0, 0.02f, 0});
                burn.AddComponent<ParticleSystem>(  // embers
                    Burst(25, {.startLifetime = 1.2f, .startSpeed = 2.0f, .coneAngle = 60.0f, .startSize = 0.07f,
                               .endSize = 0.02f, .startColor = {1.0f, 0.85f, 0.4f, 1.0f},
                               .endColor = {1.0f, 0.4f, 0.1f, 0.0f}, .gravityModifier = 0.3f, .additive = true}));
                blast.BurnParticle = burn;
                blast.LookObj = go.transform();
            }};
}

PoolTemplates MakePoolTemplates(const GameAssets& assets) {
    PoolTemplates t;
    const Quaternion alongZ = Euler(90, 0, 0);  // cylinders and capsules stand on +Y
    auto brass = std::make_shared<Material>("Brass", Color{0.85f, 0.65f, 0.2f, 1.0f});
    auto shellRed = std::make_shared<Material>("ShellRed", Color{0.75f, 0.1f, 0.1f, 1.0f});
    auto tracer = Glow("Tracer", {1.0f, 0.85f, 0.45f, 1.0f});
    auto rocketBody = std::make_shared<Material>("Rocket", Color{0.35f, 0.4f, 0.3f, 1.0f});
    auto slug = Primitives::Capsule(0.03f, 0.3f, 6, 2);
    auto rocket = Primitives::Capsule(0.09f, 0.6f, 10, 3);
    auto casing = Primitives::Cylinder(0.012f, 0.05f, 6);
    auto shell = Primitives::Cylinder(0.025f, 0.09f, 8);
    // One blast template serves both the result's `explosion` field and the projectile lambda,
    // which captures a copy of it.
    Template explosion = ExplosionTemplate(assets);
    t.explosion = explosion;

    // A shot: a small swept trigger with no gravity; a weapon's continuous push of
    // BulletForce over one physics step gives it BulletForce x 1 m/s with this mass.
    t.projectile = {"Bullet", [=](GameObject& go) {
                        Rigidbody& body = go.AddComponent<Rigidbody>();
                        // The factor of 1 comes from a physics step of 0.02 seconds divided by
                        // this mass of 0.02: a force of 110 gives 110 m/s. Doubling the mass would
                        // halve the speed of each shot.
                        body.mass = 0.02f;
                        body.useGravity = false;
                        SphereCollider& c = go.AddComponent<SphereCollider>();
                        c.radius = 0.08f;
                        // As a trigger the shot reports what it touches without being bounced off
                        // or pushing it.
                        c.isTrigger = true;
                        game::Bullet& b = go.AddComponent<game::Bullet>();
                        TrailRenderer& trail = go.AddComponent<TrailRenderer>();
                        // The trail's length depends on speed: at 110 m/s, 0.08 seconds leaves a
                        // streak of 8.8 units.
                        trail.time = 0.08f;
                        trail.startWidth = 0.06f;
                        trail.endWidth = 0.0f;
                        trail.startColor = {1.0f, 0.9f, 0.55f, 0.9f};
                        trail.endColor = {1.0f, 0.6f, 0.2f, 0.0f};
                        trail.maxPoints = 8;
                        // Starts off, because a trail that emits while a pooled shot is moved to a
                        // muzzle would draw a line across the map.
                        trail.emitting = false;
                        b.TheTrail = trail;
                        // Each shot carries both a slug and a rocket body, so one pool can serve
                        // guns and launchers. Nothing here hides either; both are handed to
                        // Bullet.
                        b.BulletObj = Look(go, "BulletObj", slug, tracer, alongZ);
                        b.ProjectileObj = Look(go, "ProjectileObj", rocket, rocketBody, alongZ);
                        b.Explosion = explosion;
                    }};

    // A case tumbles out of the gun and bounces on the ground for its two seconds.
    t.bulletCase = {"BulletCase", [=](GameObject& go) {
                        Rigidbody& body = go.AddComponent<Rigidbody>();
                        body.mass = 0.1f;
                        body.drag = 0.5f;
                        // Just larger than the brass casing, which is 0.024 across and 0.05 long.
                        // The long side lies along Z because the looks are turned that way too.
                        go.AddComponent<BoxCollider>().size = {0.03f, 0.03f, 0.06f};
                        game::Bullet& b = go.AddComponent<game::Bullet>();
                        // Cases use the same component as shots, and this flag is what tells the
                        // two apart.
                        b.IsBulletCase = true;
                        b.BulletObj = Look(go, "BulletObj", casing, brass, alongZ);
                        b.ShotgunShell = Look(go, "ShotgunShell", shell, shellRed, alongZ);
                        b.ProjectileObj = Look(go, "ProjectileObj", rocket, rocketBody, alongZ);
                    }};

    t.metalImpact = SurfaceImpact("MetalImpact", assets, "impact_metal", Sparks(), Dust({0.6f, 0.6f, 0.62f, 0.6f}, 0.08f));
    // Concrete and dirt have no sparks: the first burst is small, dense chips and the second a
    // larger, half transparent haze.
    t.concreteImpact = SurfaceImpact("ConcreteImpact", assets, "impact_concrete", Dust({0.7f, 0.68f, 0.64f, 0.9f}, 0.1f),
                                     Dust({0.55f, 0.53f, 0.5f, 0.5f}, 0.2f));
    t.dirtImpact = SurfaceImpact("DirtImpact", assets, "impact_dirt", Dust({0.45f, 0.33f, 0.2f, 1.0f}, 0.1f),
                                 Dust({0.5f, 0.42f, 0.3f, 0.5f}, 0.25f));
    t.bloodImpact = BloodImpact(assets);
    return t;
}

}  // namespace content
