#include "content/loot/LootTemplates.h"

#include <memory>
#include <string>

#include "content/GameAssets.h"
#include "content/ui/HudKit.h"
#include "loot/Collectible.h"
#include "match/LootScatter.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiObjects.h"

namespace content {

using namespace eng;

namespace {

// How many pick-ups the match scatters over the island; those that come down on a roof leave.
constexpr int kScatteredPickUps = 60;

// One row per ammo type. The name serves for both the template and its paint, and the colour is
// shared by the crate, the ring's fill and the take burst. Plain char pointers let the table be
// constexpr.
struct AmmoLook {
    const char* name;
    const char* label;  // what a player reads over the box
    const char* icon;
    Color color;
    int howMany;
};

// In ammo type order: light, medium, heavy, shells, rockets. Scarcer kinds come in fewer.
constexpr std::array<AmmoLook, game::kGunAmmoTypes> kAmmoLooks{{
    {"AmmoLight", "Light ammo", "ammo_light", {0.95f, 0.8f, 0.3f, 1}, 30},
    {"AmmoMedium", "Medium ammo", "ammo_medium", {0.4f, 0.75f, 0.95f, 1}, 30},
    {"AmmoHeavy", "Heavy ammo", "ammo_heavy", {0.35f, 0.8f, 0.45f, 1}, 20},
    {"AmmoShells", "Shells", "ammo_shells", {0.95f, 0.45f, 0.35f, 1}, 12},
    {"AmmoRockets", "Rockets", "ammo_rockets", {0.75f, 0.5f, 0.95f, 1}, 4},
}};

MaterialPtr Paint(const char* name, Color color, float glow = 0.0f) {
    auto m = std::make_shared<Material>(name, color);
    // The glow is a fraction of the paint's own colour: 0.15 on a red of 0.95 emits about 0.14,
    // and the default of 0 emits black.
    m->emissionColor = {color.r * glow, color.g * glow, color.b * glow, 1.0f};
    return m;
}

// `at` and `scale` are relative to the parent. The new object is returned so that a caller can go
// on to turn it, as the open chest's lid needs.
GameObject& Part(GameObject& parent, const char* name, MeshPtr mesh, MaterialPtr material, Vector3 at,
                 Vector3 scale = Vector3{1.0f}) {
    GameObject& go = parent.scene().CreateObject(name, &parent.transform());
    go.transform().SetLocalPosition(at);
    go.transform().SetLocalScale(scale);
    go.AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    return go;
}

// The shared meshes every pick-up is made of (unit shapes, scaled per part).
struct LootMeshes {
    // Each mesh spans one unit, so a part's scale is its full size: {0.24, 0.4, 0.24} on the
    // cylinder is a bottle 0.24 wide and 0.4 tall.
    MeshPtr box = Primitives::Box();
    MeshPtr cylinder = Primitives::Cylinder(0.5f, 1.0f, 12);
    MeshPtr sphere = Primitives::Sphere(0.5f, 10, 6);
};

// The ring over an item that fills during the take, with the item's icon in it; the
// creation step hides it until someone is taking the item.
void TakeRing(game::Collectible& item, float height, const Sprite& ring, const Sprite& icon, Color fill) {
    GameObject& root = item.gameObject();
    // 100 canvas units at 0.011 each make the ring 1.1 across in the world.
    Canvas& canvas = CreateWorldCanvas(root.scene(), "TakeCanvas", {100, 100}, 0.011f, &root.transform());
    // Lying flat, face up: the match camera looks down on the combatant, so a level ring
    // reads from every side, whichever way the item is turned.
    canvas.transform().SetLocalPosition({0, height, 0});
    canvas.transform().SetLocalRotation(Euler(90, 0, 0));
    GameObject& panel = canvas.gameObject();
    ui::Panel(panel, "Back", ui::kCentre, {100, 100}, {0, 0}, ui::kPanel, ring);
    Image& progress = ui::Panel(panel, "Fill", ui::kCentre, {100, 100}, {0, 0}, fill, ring);
    // The same sprite as the back, revealed around the circle from the top as the amount goes from
    // 0 to 1.
    progress.type = Image::Type::Filled;
    progress.fillMethod = Image::FillMethod::Radial360;
    progress.fillOrigin = Image::Top;
    progress.SetFillAmount(0.0f);
    ui::Panel(panel, "Icon", ui::kCentre, {56, 56}, {0, 0}, ui::kInk, icon);
    item.TheCanvas = panel;
    item.LoadTakeImg = progress;
}

void TakeEffect(game::Collectible& item, Color color, int burst) {
    GameObject& go = item.scene().CreateObject("TakeEffect", &item.transform());
    go.transform().SetLocalPosition({0, 0.3f, 0});
    ParticleSystem& p = go.AddComponent<ParticleSystem>();
    p.looping = false;
    p.duration = 0.4f;
    // Spreads the burst evenly over the run: 12 particles in 0.4 s is a rate of 30 a second, and
    // without looping the emission ends there.
    p.rateOverTime = static_cast<float>(burst) / p.duration;
    p.startColor = color;
    p.endColor = {color.r, color.g, color.b, 0.0f};
    p.startSize = 0.25f;
    p.endSize = 0.05f;
    p.startSpeed = 2.5f;
    p.coneAngle = 50;
    p.startLifetime = 0.9f;
    p.gravityModifier = -0.2f;
    p.additive = true;
    // Inactive from the start, so a newly made item does not burst by itself.
    go.SetActive(false);
    item.TakeEffect = p;
}

// A pick-up's body: small enough for a combatant to step over once it lies on the ground.
void Body(GameObject& root, Vector3 size) {
    BoxCollider& box = root.AddComponent<BoxCollider>();
    box.size = size;
    // Raised by half its height so the box starts at the root: 0.28 tall is centred at 0.14 and
    // spans 0 to 0.28. The root can then be placed right on a surface.
    box.center = {0, size.y * 0.5f, 0};
    root.AddComponent<Rigidbody>().mass = 2.0f;
}

Template AmmoBox(const AmmoLook& look, int type, const LootMeshes& meshes, MaterialPtr crate, MaterialPtr band,
                 const Sprite& ring, const Sprite& icon) {
    return Template{look.name, [=](GameObject& root) {
                        game::Collectible& c = root.AddComponent<game::Collectible>();
                        // The table index doubles as the ammo type, so the rows of kAmmoLooks must
                        // stay in type order.
                        c.WhichAmmo = type;
                        c.HowMany = look.howMany;
                        Body(root, {0.5f, 0.28f, 0.34f});
                        Part(root, "Crate", meshes.box, crate, {0, 0.14f, 0}, {0.5f, 0.28f, 0.34f});
                        // 0.02 wider and deeper than the crate, so it stands out 0.01 on each side
                        // instead of sharing the crate's faces.
                        Part(root, "Band", meshes.box, band, {0, 0.2f, 0}, {0.52f, 0.06f, 0.36f});
                        Part(root, "Lid", meshes.box, crate, {0, 0.3f, 0}, {0.46f, 0.04f, 0.3f});
                        TakeRing(c, 0.9f, ring, icon, look.color);
                        TakeEffect(c, look.color, 12);
                    }};
}

Template Drink(bool shield, const LootMeshes& meshes, MaterialPtr glass, MaterialPtr cap, const Sprite& ring,
               const Sprite& icon, Color color) {
    return Template{shield ? "ShieldDrink" : "HealthDrink", [=](GameObject& root) {
                        game::Collectible& c = root.AddComponent<game::Collectible>();
                        c.NotAmmo = true;
                        c.IsShield = shield;
                        c.HowMuchHealth = shield ? 50.0f : 25.0f;
                        // Lower than the drawn bottle, which reaches about 0.56 with its neck and
                        // cap; the collider covers only the lower part.
                        Body(root, {0.26f, 0.28f, 0.26f});
                        Part(root, "Bottle", meshes.cylinder, glass, {0, 0.2f, 0}, {0.24f, 0.4f, 0.24f});
                        Part(root, "Neck", meshes.cylinder, glass, {0, 0.45f, 0}, {0.1f, 0.1f, 0.1f});
                        Part(root, "Cap", meshes.sphere, cap, {0, 0.52f, 0}, {0.12f, 0.08f, 0.12f});
                        TakeRing(c, 1.0f, ring, icon, color);
                        TakeEffect(c, color, 24);
                    }};
}

Template Chest(const LootMeshes& meshes, MaterialPtr wood, MaterialPtr trim, const Sprite& ring,
               const std::vector<const Template*>& contents) {
    return Template{"Chest", [=](GameObject& root) {
                        // Body is not called here, so this template gives the chest no collider or
                        // rigidbody, unlike the pick-ups.
                        game::Collectible& c = root.AddComponent<game::Collectible>();
                        c.IsChest = true;
                        c.TheObjs = contents;
                        Scene& s = root.scene();
                        // The closed look, and an open one for scenes that show it.
                        GameObject& closed = s.CreateObject("NotOpened", &root.transform());
                        Part(closed, "Body", meshes.box, wood, {0, 0.3f, 0}, {1.1f, 0.6f, 0.7f});
                        Part(closed, "Lid", meshes.box, wood, {0, 0.7f, 0}, {1.12f, 0.2f, 0.72f});
                        // Spans 0.57 to 0.63, covering the seam at 0.6 where the lid meets the
                        // body.
                        Part(closed, "Band", meshes.box, trim, {0, 0.6f, 0}, {1.14f, 0.06f, 0.74f});
                        Part(closed, "Lock", meshes.box, trim, {0, 0.55f, 0.37f}, {0.14f, 0.18f, 0.04f});
                        c.NotOpened = closed;
                        GameObject& open = s.CreateObject("Opened", &root.transform());
                        Part(open, "Body", meshes.box, wood, {0, 0.3f, 0}, {1.1f, 0.6f, 0.7f});
                        // The closed lid's size with height and depth swapped, so it stands
                        // upright behind the body; the turn then leans it back, away from the lock
                        // side at +Z.
                        GameObject& lid = Part(open, "Lid", meshes.box, wood, {0, 0.9f, -0.4f}, {1.12f, 0.72f, 0.2f});
                        lid.transform().SetLocalRotation(Euler(-15, 0, 0));
                        open.SetActive(false);
                        c.Opened = open;
                        // In front and to one side, clear of a wall behind it; the contents
                        // drop from here to the floor.
                        for (Vector3 at : {Vector3(-0.7f, 0.7f, 0.9f), Vector3(0.0f, 0.7f, 1.1f), Vector3(0.7f, 0.7f, 0.9f),
                                           Vector3(1.1f, 0.7f, 0.0f)}) {
                            // Children of the chest, so the points turn with its yaw.
                            GameObject& point = s.CreateObject("SpawnPos", &root.transform());
                            point.transform().SetLocalPosition(at);
                            c.SpawnPos.emplace_back(point.transform());
                        }
                        // The ring sprite is passed as the icon too, so a chest shows a small ring
                        // inside the large one.
                        TakeRing(c, 1.5f, ring, ring, ui::kAccent);
                        TakeEffect(c, {1.0f, 0.85f, 0.35f, 1.0f}, 40);
                    }};
}

}  // namespace

AmmoLabel AmmoLabelOf(int type) {
    // Types outside the table, such as -1, get a general label instead of an index past the array.
    if (type < 0 || type >= game::kGunAmmoTypes) return {"Ammo", ui::kInk};
    return {kAmmoLooks[type].label, kAmmoLooks[type].color};
}

LootContent& BuildLoot(GameObject& controller, game::LootScatter& scatter, const std::vector<IslandPlace>& chestPlaces,
                       const GameAssets& assets) {
    LootContent& loot = controller.AddComponent<LootContent>();
    const LootMeshes meshes;
    const Sprite ring = assets.Icon("knob_look");
    const MaterialPtr band = Paint("AmmoBand", {0.15f, 0.16f, 0.18f, 1});
    for (int i = 0; i < game::kGunAmmoTypes; ++i) {
        const AmmoLook& look = kAmmoLooks[i];
        loot.ammoBoxes[i] = AmmoBox(look, i, meshes, Paint(look.name, look.color, 0.15f), band, ring, assets.Icon(look.icon));
    }
    const Color shieldBlue = ui::kShieldBlue, healthGreen = ui::kHealthGreen;
    const MaterialPtr cap = Paint("DrinkCap", {0.92f, 0.92f, 0.95f, 1});
    loot.shieldDrink = Drink(true, meshes, Paint("ShieldDrink", shieldBlue, 0.5f), cap, ring, assets.Icon("drink_shield"),
                             shieldBlue);
    loot.healthDrink = Drink(false, meshes, Paint("HealthDrink", healthGreen, 0.5f), cap, ring,
                             assets.Icon("drink_health"), healthGreen);

    // Pick-ups to scatter: every box once, the drinks twice, so a fight's aftermath has both.
    std::vector<const Template*> pickUps;
    for (const Template& box : loot.ammoBoxes) pickUps.push_back(&box);
    for (int i = 0; i < 2; ++i) {
        pickUps.push_back(&loot.shieldDrink);
        pickUps.push_back(&loot.healthDrink);
    }
    scatter.SetPickUps(pickUps, kScatteredPickUps);

    loot.chest = Chest(meshes, Paint("ChestWood", {0.55f, 0.33f, 0.17f, 1}),
                       Paint("ChestTrim", {1.0f, 0.78f, 0.25f, 1}, 0.3f), ring, pickUps);
    Scene& scene = controller.scene();
    GameObject& chests = scene.CreateObject("Chests");
    loot.chests = chests;
    for (const IslandPlace& place : chestPlaces)
        scene.Instantiate(loot.chest, place.position, Euler(0, place.yaw, 0), &chests.transform());
    return loot;
}

}  // namespace content
