#include "content/showcase/Showcase.h"

#include <cmath>
#include <memory>

#include "content/showcase/FigureWalk.h"
#include "content/showcase/Orbiter.h"
#include "content/showcase/ShowcaseUi.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "platform/render/RainDrop.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/render/TrailRenderer.h"

namespace content {

using namespace eng;

namespace {

// The showcase's own little generator, so its layout never depends on the engine's seed.
struct Scatter {
    // Holds the whole state of the sequence, so two generators started from the same value give
    // the same numbers.
    uint32_t state;
    float Next() {
        state = state * 1664525u + 1013904223u;
        // Drops the low 8 bits, the weakest of such a generator, and scales the other 24 by
        // 1/2^24. A float holds 24 bits exactly, so the result runs from 0 to just below 1 and
        // never rounds up to 1.
        return (state >> 8) * (1.0f / 16777216.0f);
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
};

MaterialPtr Mat(const char* name, Color c) { return std::make_shared<Material>(name, c); }

// Position, rotation and scale are local: they are relative to the parent when one is given, and
// to the world otherwise. Mesh and material are shared pointers taken by value, so a caller can
// pass the same ones again and again.
GameObject& Place(Scene& scene, const char* name, MeshPtr mesh, MaterialPtr mat, Vector3 pos, Vector3 scale = Vector3{1},
                  Quaternion rot = Quaternion{1, 0, 0, 0}, Transform* parent = nullptr) {
    GameObject& go = scene.CreateObject(name, parent);
    go.transform().SetLocalPosition(pos);
    go.transform().SetLocalRotation(rot);
    go.transform().SetLocalScale(scale);
    go.AddComponent<MeshRenderer>(std::move(mesh), std::move(mat));
    return go;
}

std::shared_ptr<Texture> Checker(int size, int cells, Color a, Color b) {
    auto t = std::make_shared<Texture>(size, size);
    t->wrap = Texture::Wrap::Repeat;
    t->mipmaps = true;
    // Size should be a multiple of cells, and cells no larger than size, or the division below
    // would be by zero. 64 and 2 give cells of 32 pixels.
    const int cell = size / cells;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Neighbouring cells differ in the parity of column plus row: pixel (0,0) gives 0 and
            // takes b, pixel (32,0) gives 1 and takes a.
            const Color& c = ((x / cell + y / cell) & 1) ? a : b;
            t->SetPixel(x, y, static_cast<uint8_t>(c.r * 255), static_cast<uint8_t>(c.g * 255),
                        static_cast<uint8_t>(c.b * 255), 255);
        }
    // Touch follows the last pixel written; keep new drawing above it.
    t->Touch();
    return t;
}

struct FigureParts {
    MeshPtr torso, head, limb;
    MaterialPtr skin, limbs;
};

// Builds a root that carries the walk, with torso and head fixed to it and four joints for the
// walk to turn. Yaw is in degrees, phase in cycles of the walk.
void BuildFigure(Scene& scene, const FigureParts& p, const MaterialPtr& team, Vector3 at, float yaw, float phase) {
    GameObject& root = scene.CreateObject("Figure");
    root.transform().SetPosition(at);
    root.transform().SetRotation(Euler(0, yaw, 0));
    Transform* r = &root.transform();
    Place(scene, "Torso", p.torso, team, {0, 1.15f, 0}, Vector3{1}, Quaternion{1, 0, 0, 0}, r);
    Place(scene, "Head", p.head, p.skin, {0, 1.9f, 0}, Vector3{1}, Quaternion{1, 0, 0, 0}, r);
    auto joint = [&](const char* name, Vector3 pos) {
        GameObject& j = scene.CreateObject(name, r);
        j.transform().SetLocalPosition(pos);
        // The limb hangs 0.38 below its joint, so turning the joint swings it from the shoulder or
        // hip and not about its own middle.
        Place(scene, "Part", p.limb, p.limbs, {0, -0.38f, 0}, Vector3{1}, Quaternion{1, 0, 0, 0}, &j.transform());
        return &j.transform();
    };
    auto& walk = root.AddComponent<FigureWalk>();
    walk.leftArm = joint("LeftArm", {-0.45f, 1.55f, 0});
    walk.rightArm = joint("RightArm", {0.45f, 1.55f, 0});
    walk.leftLeg = joint("LeftLeg", {-0.18f, 0.8f, 0});
    walk.rightLeg = joint("RightLeg", {0.18f, 0.8f, 0});
    walk.phase = phase;
}

}  // namespace

void BuildShowcase(Scene& scene, const ShowcaseOptions& options) {
    if (Renderer* r = scene.engine().FindService<Renderer>()) {
        RenderSettings& s = r->settings;
        s = RenderSettings{};
        s.fogStart = 35.0f;
        s.fogEnd = 180.0f;
    }
    Scatter rng{options.seed};

    // Camera and sun.
    GameObject& cam = scene.CreateObject("MainCamera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0, 5, -12});
    cam.transform().LookAt({0, 1.2f, 2});
    cam.AddComponent<Camera>().farClipPlane = 400.0f;

    GameObject& sun = scene.CreateObject("Sun");
    sun.transform().SetRotation(LookRotation(Vector3{-1.0f, -0.8f, 0.3f}));
    sun.AddComponent<Light>();

    // Ground: a tiled checker texture on a grid.
    auto ground = Mat("Ground", {0.55f, 0.75f, 0.45f, 1});
    ground->mainTexture = Checker(64, 2, {1, 1, 1, 1}, {0.85f, 0.88f, 0.8f, 1});
    ground->mainTextureScale = {30, 30};
    Place(scene, "Ground", Primitives::PlaneGrid(240, 240, 8, 8), ground, {0, 0, 0}).GetComponent<MeshRenderer>()->castShadows =
        false;

    // The pieces the tests read.
    Place(scene, "LitBox", Primitives::Box({2, 2, 2}), Mat("Stone", {0.8f, 0.8f, 0.8f, 1}), {-3, 1, 0}, Vector3{1},
          Euler(0, 45, 0));
    auto red = Mat("Red", {1.0f, 0.1f, 0.1f, 1});
    red->lit = false;
    red->receiveFog = false;
    Place(scene, "WallBehind", Primitives::Box({2.4f, 2, 0.4f}), red, {3, 1.2f, 3});
    auto glass = Mat("Glass", {0.2f, 0.5f, 1.0f, 0.45f});
    glass->mode = Material::Mode::Transparent;
    Place(scene, "GlassWall", Primitives::Box({3.2f, 2.6f, 0.12f}), glass, {3, 1.3f, 1});

    // A translucent ring far out, as the storm wall will be.
    auto storm = Mat("StormWall", {0.55f, 0.3f, 0.9f, 0.35f});
    storm->mode = Material::Mode::Transparent;
    storm->doubleSided = true;
    storm->receiveFog = false;
    Place(scene, "StormWall", Primitives::RingWall(60, 40, 96), storm, {0, 0, 0}).GetComponent<MeshRenderer>()->castShadows =
        false;

    // Props, scattered in a ring around the middle, never in front of the camera.
    const MeshPtr crate = Primitives::Box({1.2f, 1.2f, 1.2f});
    const MeshPtr barrel = Primitives::Cylinder(0.45f, 1.2f, 16);
    const MeshPtr rock = Primitives::Sphere(0.8f, 12, 8);
    const MeshPtr trunk = Primitives::Cylinder(0.2f, 1.6f, 8);
    const MeshPtr crown = Primitives::Cone(1.1f, 2.4f, 12);
    const MaterialPtr wood = Mat("Wood", {0.75f, 0.52f, 0.3f, 1});
    const MaterialPtr metal = Mat("Barrel", {0.85f, 0.25f, 0.2f, 1});
    const MaterialPtr stone = Mat("Rock", {0.55f, 0.55f, 0.6f, 1});
    const MaterialPtr bark = Mat("Bark", {0.45f, 0.3f, 0.2f, 1});
    const MaterialPtr leaves = Mat("Leaves", {0.25f, 0.6f, 0.3f, 1});
    for (int i = 0; i < options.props;) {
        const float a = rng.Range(0, 6.2831853f), d = rng.Range(9, 55);
        const Vector3 p{std::cos(a) * d, 0, std::sin(a) * d + 6};
        if (p.z < 4 && std::abs(p.x) < 12) continue;  // keep the view of the middle clear
        const Quaternion turn = Euler(0, rng.Range(0, 360), 0);
        switch (i % 4) {
            case 0: Place(scene, "Crate", crate, wood, p + Vector3{0, 0.6f, 0}, Vector3{1}, turn); break;
            case 1: Place(scene, "Barrel", barrel, metal, p + Vector3{0, 0.6f, 0}, Vector3{1}, turn); break;
            case 2: Place(scene, "Rock", rock, stone, p + Vector3{0, 0.3f, 0}, {1.2f, 0.7f, 1.0f}, turn); break;
            default: {
                GameObject& tree = Place(scene, "Tree", trunk, bark, p + Vector3{0, 0.8f, 0}, Vector3{1}, turn);
                Place(scene, "Crown", crown, leaves, {0, 1.9f, 0}, Vector3{1}, Quaternion{1, 0, 0, 0}, &tree.transform());
                break;
            }
        }
        ++i;
    }

    // Walking figures made of parts, in rows behind the middle, four teams.
    FigureParts parts{Primitives::Capsule(0.32f, 1.0f, 12, 3), Primitives::Sphere(0.25f, 12, 8),
                      Primitives::Capsule(0.11f, 0.8f, 8, 2), Mat("Skin", {0.95f, 0.78f, 0.62f, 1}),
                      Mat("Limbs", {0.2f, 0.22f, 0.3f, 1})};
    const MaterialPtr teams[4] = {Mat("TeamBlue", {0.2f, 0.4f, 0.95f, 1}), Mat("TeamYellow", {0.95f, 0.8f, 0.15f, 1}),
                                  Mat("TeamGreen", {0.2f, 0.8f, 0.3f, 1}), Mat("TeamPink", {0.95f, 0.4f, 0.7f, 1})};
    const int perRow = 10;
    for (int i = 0; i < options.figures; ++i) {
        const int row = i / perRow, col = i % perRow;
        BuildFigure(scene, parts, teams[i % 4], {(col - (perRow - 1) * 0.5f) * 1.6f, 0, 10.0f + row * 1.8f},
                    180.0f + rng.Range(-20, 20), rng.Next());
    }

    // Effects: sparks, smoke, a trail, a line, and rain on the screen (high quality only).
    GameObject& sparks = scene.CreateObject("Sparks");
    sparks.transform().SetPosition({1.0f, 0.0f, 6.0f});
    sparks.AddComponent<ParticleSystem>(ParticleSettings{
        .rateOverTime = 70, .startLifetime = 1.3f, .startSpeed = 5.0f, .coneAngle = 18, .startSize = 0.35f,
        .endSize = 0.05f, .startColor = {1.0f, 0.75f, 0.25f, 1.0f}, .endColor = {1.0f, 0.2f, 0.05f, 0.0f},
        .gravityModifier = 0.6f, .additive = true});

    GameObject& smokeObject = scene.CreateObject("Smoke");
    smokeObject.transform().SetPosition({-1.5f, 0.2f, 7.5f});
    smokeObject.AddComponent<ParticleSystem>(ParticleSettings{
        .rateOverTime = 10, .startLifetime = 3.5f, .startSpeed = 0.9f, .coneAngle = 15, .startSize = 0.6f, .endSize = 1.8f,
        .startColor = {0.5f, 0.5f, 0.55f, 0.6f}, .endColor = {0.7f, 0.7f, 0.75f, 0.0f}});

    auto glow = Mat("Glow", {0.3f, 0.9f, 1.0f, 1});
    glow->emissionColor = {0.2f, 0.7f, 0.8f, 1};
    GameObject& comet = Place(scene, "Comet", Primitives::Sphere(0.22f, 12, 8), glow, {-8, 3.5f, 4});
    auto& orbit = comet.AddComponent<Orbiter>();
    orbit.center = {-8, 3.5f, 4};
    orbit.radius = 2.0f;
    auto& trail = comet.AddComponent<TrailRenderer>();
    trail.time = 1.0f;
    trail.startWidth = 0.45f;
    trail.endWidth = 0.0f;
    trail.startColor = {0.4f, 0.95f, 1.0f, 0.9f};
    trail.endColor = {0.2f, 0.5f, 1.0f, 0.0f};

    GameObject& lineObject = scene.CreateObject("StormLine");
    auto& line = lineObject.AddComponent<LineRenderer>();
    line.positions = {{5.5f, 0.15f, -4}, {7.5f, 0.15f, 4}, {10, 1.5f, 10}};
    line.startWidth = line.endWidth = 0.18f;
    line.startColor = {1.0f, 0.9f, 0.1f, 1.0f};
    line.endColor = {1.0f, 0.5f, 0.1f, 1.0f};

    scene.CreateObject("RainDrop").AddComponent<RainDrop>();

    // The interface: text, filled images, a slider pair, buttons, a name field and two sticks,
    // and a panel standing in the world over the cube, turned to the camera.
    BuildShowcaseUi(scene);
    const Vector3 panelAt{-3, 3.0f, 0};
    BuildShowcaseWorldPanel(scene, panelAt, LookRotation(panelAt - cam.transform().position()));
}

}  // namespace content
