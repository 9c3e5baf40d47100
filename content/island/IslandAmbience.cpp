#include "content/island/IslandAmbience.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/island/Building.h"
#include "content/island/IslandBuilder.h"
#include "content/island/IslandPalette.h"
#include "platform/core/Mathf.h"
#include "platform/core/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/Texture.h"
#include "platform/core/Template.h"
#include "presentation/AxisRotator.h"
#include "presentation/ColourDrift.h"
#include "presentation/Spawner.h"
#include "presentation/TextureMove.h"

namespace content {

using namespace eng;

namespace {

// The trims' colours, warm to cool; each group starts on a different one.
const std::vector<Color>& TrimColours() {
    static const std::vector<Color> colours{{1.0f, 0.45f, 0.15f, 1}, {1.0f, 0.85f, 0.2f, 1}, {0.25f, 0.9f, 0.8f, 1},
                                            {0.35f, 0.55f, 1.0f, 1}, {0.95f, 0.35f, 0.75f, 1}};
    return colours;
}
constexpr float kTrimDrift = 0.5f;  // colour change a second: a few seconds from one to the next

// Ripples for the sea: soft light bands on near white, so the water's own colour shows
// through and the bands read as a swell rather than a pattern. It tiles both ways.
std::shared_ptr<Texture> RippleTexture() {
    constexpr int kSize = 64;
    auto t = std::make_shared<Texture>(kSize, kSize);
    t->wrap = Texture::Wrap::Repeat;
    t->mipmaps = true;
    constexpr float kTau = 6.2831853f;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float u = static_cast<float>(x) / kSize, v = static_cast<float>(y) / kSize;
            const float a = std::sin(kTau * (v * 3.0f + 0.35f * std::sin(kTau * u)));
            const float b = std::sin(kTau * (u * 2.0f + v + 0.25f * std::sin(kTau * 2.0f * v)));
            const float crest = std::pow(0.5f + 0.25f * (a + b), 3.0f);
            const uint8_t level = static_cast<uint8_t>(255.0f * (0.78f + 0.22f * crest));
            t->SetPixel(x, y, level, level, level, 255);
        }
    return t;
}
constexpr float kRippleTile = 14.0f;  // metres of sea per repeat of the ripples

void GiveTheSeaRipples(IslandWorld& world) {
    GameObject* water = world.water.Get();
    if (!water || !world.waterMaterial) return;
    world.waterMaterial->mainTexture = RippleTexture();
    world.waterMaterial->mainTextureScale = Vector2{1.0f / kRippleTile};
    game::TextureMove& move = water->AddComponent<game::TextureMove>();
    // Onshore, about a third of a metre a second.
    move.DIr = {0.8f, 0.6f};
    move.Speed = 0.025f;
}

// The island's own box mesh and palette materials: pieces made of them join the instanced
// batches the props already draw in, so a fan or a flag pole adds no draw call where those
// props are in view.
struct SharedPieces {
    MeshPtr box;
    std::vector<MaterialPtr> palette;
};

SharedPieces FindSharedPieces(const IslandWorld& world) {
    SharedPieces p{nullptr, world.palette};
    if (GameObject* root = world.root.Get())
        if (Transform* props = root->transform().Find("Props"))
            for (int i = 0; i < props->childCount() && !p.box; ++i) {
                GameObject& go = props->GetChild(i).gameObject();
                if (MeshRenderer* r = go.GetComponent<MeshRenderer>(); r && go.name == "Wall") p.box = r->mesh;
            }
    if (!p.box) p.box = Primitives::Box();
    return p;
}

GameObject& Piece(Transform& parent, const char* name, Vector3 at, Vector3 size, const MeshPtr& mesh,
                  const MaterialPtr& material, Quaternion turn = Quaternion{1, 0, 0, 0}) {
    GameObject& go = parent.gameObject().scene().CreateObject(name, &parent);
    go.transform().SetLocalPosition(at);
    go.transform().SetLocalRotation(turn);
    go.transform().SetLocalScale(size);
    go.AddComponent<MeshRenderer>(mesh, material);
    return go;
}

// A glowing strip over every doorway of the town.
void AddDoorTrims(Scene& scene, Transform& parent, const IslandLayout& layout) {
    GameObject& trims = scene.CreateObject("DoorTrims", &parent);
    const MeshPtr strip = Primitives::Box();
    std::vector<MaterialPtr> groups;
    for (int g = 0; g < kTrimGroups; ++g) {
        auto m = std::make_shared<Material>("DoorTrim" + std::to_string(g), Color{0.12f, 0.12f, 0.14f, 1});
        m->emissionColor = TrimColours()[static_cast<size_t>(g * 2) % TrimColours().size()];
        groups.push_back(std::move(m));
    }
    int index = 0;
    for (const IslandDoor& door : layout.doors) {
        const int g = index++ % kTrimGroups;
        const Vector3 out{std::sin(door.yaw * kDeg2Rad), 0.0f, std::cos(door.yaw * kDeg2Rad)};
        GameObject& go = scene.CreateObject("Trim", &trims.transform());
        go.layer = kIslandLayer;
        go.transform().SetLocalPosition(door.position + out * (0.5f * Building::kWallThickness + 0.04f) +
                                        Vector3{0.0f, door.height + 0.3f, 0.0f});
        go.transform().SetLocalRotation(Euler(0.0f, door.yaw, 0.0f));
        go.transform().SetLocalScale({door.width + 0.8f, 0.26f, 0.08f});
        MeshRenderer& r = go.AddComponent<MeshRenderer>(strip, groups[static_cast<size_t>(g)]);
        r.castShadows = false;
        // The material is shared by its group, so one ColourDrift per group moves them all.
        if (index <= kTrimGroups) {
            game::ColourDrift& glow = go.AddComponent<game::ColourDrift>();
            glow.TheColors = TrimColours();
            glow.Speed = kTrimDrift;
            glow.Which = (g * 2 + 1) % static_cast<int>(TrimColours().size());
        }
    }
}

// A turning vent on the big roofs: a stand with three blades, in the crates' metal.
void AddRoofFans(Scene& scene, Transform& parent, const IslandLayout& layout, const SharedPieces& look) {
    GameObject& fans = scene.CreateObject("RoofFans", &parent);
    const MaterialPtr& metal = look.palette.at(kColourMetalCrate);
    for (const IslandProp& p : layout.props) {
        if (p.kind != PropKind::Roof || p.size.x * p.size.z < 60.0f) continue;
        GameObject& base = scene.CreateObject("Fan", &fans.transform());
        base.transform().SetLocalPosition({p.position.x, p.top(), p.position.z});
        Piece(base.transform(), "Stand", {0.0f, 0.3f, 0.0f}, {0.35f, 0.6f, 0.35f}, look.box, metal);
        GameObject& rotor = scene.CreateObject("Rotor", &base.transform());
        rotor.transform().SetLocalPosition({0.0f, 0.65f, 0.0f});
        rotor.AddComponent<game::AxisRotator>().Axis = {0.0f, 120.0f, 0.0f};
        for (int i = 0; i < 3; ++i) {
            const Quaternion turn = Euler(0.0f, 120.0f * static_cast<float>(i), 0.0f);
            Piece(rotor.transform(), "Blade", turn * Vector3{0.0f, 0.0f, 0.45f}, {0.25f, 0.04f, 0.8f}, look.box, metal,
                  turn * Euler(0.0f, 0.0f, 15.0f));
        }
    }
}

// A flag pole for the plaza with a vane turning on top, painted in the houses' plaster colours
// on the island's box: it draws in the batches of the walls around the plaza, which are in view
// whenever it is.
Template FlagPole(const SharedPieces& look, int colour) {
    return Template{"FlagPole", [look, colour](GameObject& root) {
        const MaterialPtr& pole = look.palette.at(kColourPlasterCream);
        const MaterialPtr& flag = look.palette.at(static_cast<size_t>(colour));
        Transform& t = root.transform();
        Piece(t, "Pole", {0, 3.5f, 0}, {0.14f, 7.0f, 0.14f}, look.box, pole);
        Piece(t, "Flag", {0.85f, 6.2f, 0}, {1.6f, 1.0f, 0.04f}, look.box, flag);
        GameObject& vane = root.scene().CreateObject("Vane", &t);
        vane.transform().SetLocalPosition({0, 7.15f, 0});
        vane.AddComponent<game::AxisRotator>().Axis = {0.0f, 40.0f, 0.0f};
        Piece(vane.transform(), "Arrow", {0, 0, 0.1f}, {0.08f, 0.08f, 1.1f}, look.box, pole);
        Piece(vane.transform(), "Tail", {0, 0, -0.4f}, {0.04f, 0.35f, 0.3f}, look.box, flag);
    }};
}

// Each match the plaza flies one of three flags; the tutorial's plaza stays bare.
void AddPlazaSpawner(Scene& scene, Transform& parent, const SharedPieces& look) {
    GameObject& go = scene.CreateObject("PlazaSpawner", &parent);
    game::Spawner& spawner = go.AddComponent<game::Spawner>();
    for (int colour : {kColourPlasterPeach, kColourPlasterMint, kColourPlasterSky}) spawner.TheObj.push_back(FlagPole(look, colour));
}

}  // namespace

void AddIslandAmbience(Scene& scene, IslandWorld& world, const IslandLayout& layout) {
    GameObject* root = world.root.Get();
    if (!root) return;
    GiveTheSeaRipples(world);
    AddDoorTrims(scene, root->transform(), layout);
    const SharedPieces look = FindSharedPieces(world);
    AddRoofFans(scene, root->transform(), layout, look);
    AddPlazaSpawner(scene, root->transform(), look);
}

}  // namespace content
