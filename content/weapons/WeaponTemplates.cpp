/*
 * Turns every row of the weapon table into a template whose callback fits out an empty root object
 * as a complete weapon. The callback first copies the row's values into the weapon record, then
 * builds the same primitive-shape model twice under the root, once lying as loot and once for the
 * hand. The record keeps references to both looks, and the held one starts hidden. Meshes and
 * materials come from the model library, icons and sounds from the assets, at the moment a
 * template runs and not when the list is made.
 */
#include "content/weapons/WeaponTemplates.h"

#include <string>
#include <string_view>

#include "content/GameAssets.h"
#include "content/models/ModelVisuals.h"
#include "content/weapons/WeaponKinds.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Mathf.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiObjects.h"
#include "weapons/Weapon.h"

namespace content {

using namespace eng;

namespace {

GameObject& Child(GameObject& parent, const char* name, Vector3 at = Vector3{0.0f}, Vector3 euler = Vector3{0.0f}) {
    GameObject& go = parent.scene().CreateObject(name, &parent.transform());
    go.transform().SetLocalPosition(at);
    go.transform().SetLocalRotation(Euler(euler));
    return go;
}

// The size goes into the mesh and not into the object's scale, so the child object carries just
// the position and the angles.
void Part(GameObject& parent, ModelLibrary& lib, ShapeKind kind, Vector3 size, Vector3 at, Color color,
          Vector3 euler = Vector3{0.0f}) {
    GameObject& go = Child(parent, "Part", at, euler);
    const PartShape shape = MakePart(kind, size, {0, 0, 0}, color);
    go.AddComponent<MeshRenderer>(lib.MeshFor(shape), lib.MaterialFor(color));
}

// The model along +Z, grip at the origin.
void Model(GameObject& parent, ModelLibrary& lib, const WeaponKind& k) {
    const float L = k.length;
    if (k.consumable) {
        // The centre height 0.11 is half of 0.22, so the can stands on the origin, and the cap's
        // centre at 0.25 puts it on top.
        Part(parent, lib, ShapeKind::Cylinder, {0.12f, 0.22f, 0.12f}, {0, 0.11f, 0}, k.body);
        Part(parent, lib, ShapeKind::Cylinder, {0.06f, 0.06f, 0.06f}, {0, 0.25f, 0}, k.accent);
        return;
    }
    Part(parent, lib, ShapeKind::Box, {0.07f, 0.11f, L * 0.55f}, {0, 0.02f, L * 0.1f}, k.body);
    // The turn of 90 degrees about X lays the upright cylinder along +Z. For L = 1 the barrel runs
    // from 0.3 to 0.8, and BuildWeapon puts the muzzles at 0.85, just past its end.
    Part(parent, lib, ShapeKind::Cylinder, {0.04f, L * 0.5f, 0.04f}, {0, 0.04f, L * 0.55f}, k.accent, {90, 0, 0});
    Part(parent, lib, ShapeKind::Box, {0.05f, 0.13f, 0.06f}, {0, -0.08f, -0.02f}, k.body, {-15, 0, 0});
    // The stock sits behind the grip, at negative Z; a gun of length 0.5 or less goes without one.
    if (L > 0.5f) Part(parent, lib, ShapeKind::Box, {0.06f, 0.1f, L * 0.3f}, {0, 0.0f, -L * 0.28f}, k.accent);
    if (k.projectile) Part(parent, lib, ShapeKind::Cylinder, {0.16f, L * 0.9f, 0.16f}, {0, 0.1f, L * 0.2f}, k.body, {90, 0, 0});
}

// A beam stands straight up over its gun whichever way the gun came to rest.
class UprightBeam : public Behaviour {
public:
    Ref<Transform> Over;
    void LateUpdate() override {
        // Writes the world pose in LateUpdate, after the frame's ordinary updates, so the roll
        // inherited from the lying look is overridden. The identity rotation keeps the shaft
        // vertical, and 1.5 is half its height, which puts its foot at the gun.
        if (Over) transform().SetPositionAndRotation(Over->position() + Vector3{0.0f, 1.5f, 0.0f}, Quaternion{1, 0, 0, 0});
    }
};

}  // namespace

// How rare a gun is, in the colour players read it by: common grey, uncommon green, rare blue,
// epic purple, legendary gold. Drinks have none.
Color RarityTint(const WeaponKind& k) {
    // The names must match the table exactly: a gun whose name is not listed here falls through to
    // the last return and reads as uncommon green.
    const std::string_view name = k.name;
    if (k.consumable) return {0, 0, 0, 0};
    if (name == "Rocket launcher") return {1.0f, 0.72f, 0.18f, 1};
    if (name == "Sniper rifle") return {0.72f, 0.35f, 1.0f, 1};
    if (name == "Shotgun") return {0.3f, 0.55f, 1.0f, 1};
    if (name == "Pistol") return {0.85f, 0.85f, 0.85f, 1};
    return {0.3f, 0.9f, 0.35f, 1};
}

// RarityTint gives a drink zero alpha, which would make its name invisible, hence the white.
Color LootTint(const WeaponKind& k) { return k.consumable ? Color{1, 1, 1, 1} : RarityTint(k); }

namespace {

void BuildWeapon(GameObject& root, const WeaponKind& k, ModelLibrary& lib, const GameAssets& assets) {
    root.layer = kLootLayer;
    game::Weapon& w = root.AddComponent<game::Weapon>();
    root.AddComponent<LootKind>().kind = &k;
    w.IsProjectile = k.projectile;
    w.Consumable = k.consumable;
    w.IsShield = k.shield;
    w.AmmoType = k.ammoType;
    w.ReloadTime = k.reloadRate;
    // A new weapon starts with a full magazine.
    w.Bullets = k.magazine;
    w.MaxBullets = k.magazine;
    w.Icon = assets.Icon(k.icon);
    w.FireRate = k.fireRate;
    w.BulletForce = k.force;
    w.Damage = k.damage;
    w.TheDecayTime = k.decay;
    w.ShakeAmount = k.shakeAmount;
    w.ShakeDuration = k.shakeDuration;

    // Spawned in the sky, it falls until its first contact.
    root.AddComponent<BoxCollider>().size = {0.4f, 0.3f, std::max(k.length, 0.3f)};
    root.AddComponent<Rigidbody>().mass = 2.0f;

    // A gun is rolled 90 degrees to lie on its side, while a drink stays upright.
    GameObject& lying = Child(root, "NotTaken", {0, 0.05f, 0}, {0, 0, k.consumable ? 0.0f : 90.0f});
    Model(lying, lib, k);
    auto glow = lib.GlowFor({k.accent.r, k.accent.g, k.accent.b, 0.35f});
    GameObject& ring = Child(root, "Glow", {0, 0.02f, 0});
    ring.AddComponent<MeshRenderer>(lib.MeshFor(MakePart(ShapeKind::Cylinder, {1.1f, 0.03f, 1.1f}, {}, {})), glow)
        .castShadows = false;
    // The ring is placed flat under the root first and then moved with its world pose kept.
    // Created directly under the rolled look, it would stand on edge.
    ring.transform().SetParent(&lying.transform(), true);
    // A soft shaft of light over a lying gun, in its rarity's colour, seen from well away; it
    // goes with the lying look when the gun is taken.
    if (const Color tint = RarityTint(k); tint.a > 0.0f) {
        GameObject& beam = Child(root, "Beam", {0, 1.5f, 0});
        beam.AddComponent<MeshRenderer>(lib.MeshFor(MakePart(ShapeKind::Cylinder, {0.2f, 3.0f, 0.2f}, {}, {})),
                                        lib.GlowFor({tint.r, tint.g, tint.b, 0.28f}))
            .castShadows = false;
        beam.transform().SetParent(&lying.transform(), true);
        // Follows the root, which carries the rigidbody, and not the lying look with its extra
        // roll and offset.
        beam.AddComponent<UprightBeam>().Over = root.transform();
    }
    w.NotTaken = lying;

    GameObject& held = Child(root, "Taken");
    GameObject& gun = Child(held, "ActualGun");
    Model(gun, lib, k);
    w.ActualGun = gun.transform();
    // Both poses hang from the held look beside the gun, not under it, so they stay put while the
    // gun model moves between them. The recoil pose is 0.07 back and tilted by 7 degrees.
    w.DefaultPos = Child(held, "DefaultPos").transform();
    w.RecoilPos = Child(held, "RecoilPos", {0, 0.01f, -0.07f}, {-7, 0, 0}).transform();
    w.RH = Child(gun, "RH", {0.0f, -0.08f, -0.02f}).transform();
    w.LH = Child(gun, "LH", {0.0f, -0.02f, k.length * 0.35f}).transform();
    w.GunPivot = Child(gun, "GunPivot", {0.0f, 0.05f, k.length * 0.6f}).transform();
    // One pass adds one entry to Muzzle, MuzzleFlash and MuzzleExit, so an index names the same
    // muzzle in all three lists. The spread is centred on straight ahead in steps of 4 degrees:
    // five muzzles give -8, -4, 0, 4 and 8, two give -2 and 2.
    for (int i = 0; i < k.muzzles; ++i) {
        // A shotgun spreads its pellets a little.
        const float spread = k.muzzles > 1 ? (i - (k.muzzles - 1) * 0.5f) * 4.0f : 0.0f;
        // On the held look, not on the recoiling model: the kick shows, the aim stays true.
        GameObject& muzzle = Child(held, "Muzzle", {0, 0.04f, k.length * 0.8f + 0.05f}, {0, spread, 0});
        AudioSource& sound = muzzle.AddComponent<AudioSource>();
        sound.clip = assets.Sound(k.sound);
        // Keeps the shot from sounding just because the held look is switched on.
        sound.playOnAwake = false;
        sound.volume = 0.7f;
        w.Muzzle.emplace_back(muzzle.transform());
        auto flashMat = lib.GlowFor({1.0f, 0.8f, 0.35f, 0.9f});
        GameObject& flash = Child(muzzle, "Flash", {0, 0, 0.08f});
        flash.AddComponent<MeshRenderer>(lib.MeshFor(MakePart(ShapeKind::Sphere, {0.16f, 0.16f, 0.16f}, {}, {})), flashMat)
            .castShadows = false;
        flash.SetActive(false);
        w.MuzzleFlash.emplace_back(flash);
        w.MuzzleExit.emplace_back(Child(held, "CasePort", {0.05f, 0.06f, 0.05f}, {0, 90, 0}).transform());
    }
    // The weapon begins as loot, so the lying look is the one that shows.
    held.SetActive(false);
    w.Taken = held;

    // The take ring: a world-space image that fills over the second of the take.
    Canvas& canvas = CreateWorldCanvas(root.scene(), "TakeCanvas", {100, 100}, 0.012f, &root.transform());
    canvas.transform().SetLocalPosition({0, 1.3f, 0});
    GameObject& ringImage = CreateUiObject(root.scene(), "Take", &canvas.transform());
    ringImage.GetComponent<RectTransform>()->Stretch();
    Image& fill = ringImage.AddComponent<Image>();
    fill.sprite = assets.Icon("knob_look");
    fill.color = {1.0f, 0.85f, 0.3f, 0.9f};
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Radial360;
    fill.SetFillAmount(0.0f);
    w.LoadTakeImg = fill;
    w.TheCanvas = canvas.gameObject();
}

}  // namespace

std::vector<Template> WeaponTemplates(ModelLibrary& models, const GameAssets& assets) {
    std::vector<Template> out;
    // The callback captures k by reference, which means the row in the table and not a copy local
    // to the loop. It stays valid after the loop; looping by value would leave it dangling.
    for (const WeaponKind& k : kWeaponKinds)
        out.push_back(Template{k.name, [&k, &models, &assets](GameObject& root) { BuildWeapon(root, k, models, assets); }});
    return out;
}

}  // namespace content
