/*
 * Builds the menu's 3D set and returns handles to the parts the menu works with later. Small
 * helpers make a material, hang one mesh object under a parent and assemble a palm from such
 * pieces, and the builder uses them for ground, podiums and scenery. It then puts the character
 * set and the pod on their podiums, passes both on for the shop pictures, and sets two camera
 * poses with a camera that starts on the first.
 */
#include "content/menu/MenuStage.h"

#include <cmath>

#include "content/island/IslandLook.h"
#include "content/match/Combatants.h"
#include "content/models/ModelVisuals.h"
#include "content/shop/ShopPictures.h"
#include "platform/core/Mathf.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "presentation/LandPod.h"
#include "presentation/Models.h"

namespace content {

using namespace eng;

namespace {

// Where the previews stand: the character at the origin, the pod down the beach.
constexpr Vector3 kCharacterSpot{0.0f, 0.0f, 0.0f};
// The pod's podium, shadow, preview and camera pose are offsets from this spot and move with it.
// The character's camera pose, the palms and the rocks are plain positions, so moving a spot means
// checking those by hand.
constexpr Vector3 kPodSpot{9.0f, 0.0f, 0.0f};
constexpr float kPodiumHeight = 0.25f;

MaterialPtr Paint(const char* name, Color c) { return std::make_shared<Material>(name, c); }

// Position, turn and scale are local to the parent. Callers that switch shadows off must spell out
// the identity turn, since it comes first in the list.
GameObject& Piece(Scene& scene, Transform& parent, const char* name, MeshPtr mesh, MaterialPtr mat, Vector3 at,
                  Vector3 scale = Vector3{1.0f}, Quaternion turn = Quaternion(1, 0, 0, 0), bool shadows = true) {
    GameObject& go = scene.CreateObject(name, &parent);
    go.transform().SetLocalPosition(at);
    go.transform().SetLocalRotation(turn);
    go.transform().SetLocalScale(scale);
    go.AddComponent<MeshRenderer>(std::move(mesh), std::move(mat)).castShadows = shadows;
    return go;
}

// A leaning palm: a trunk of stacked segments and a crown of drooping leaves.
void Palm(Scene& scene, Transform& parent, Vector3 at, float lean, float yaw, const MaterialPtr& trunk,
          const MaterialPtr& leaf) {
    GameObject& palm = scene.CreateObject("Palm", &parent);
    palm.transform().SetLocalPosition(at);
    palm.transform().SetLocalRotation(Euler(0, yaw, 0));
    const MeshPtr segment = Primitives::Cylinder(0.16f, 0.9f, 8);
    Vector3 p{0.0f};
    for (int i = 0; i < 6; ++i) {
        // The tilt grows evenly from the foot to the top: a lean of 24 gives 0, 4.8, 9.6, 14.4,
        // 19.2 and 24 degrees. Each step upward follows the segment's own angle, so the trunk
        // curves toward local +z, and the yaw picks where that points.
        const float tilt = lean * static_cast<float>(i) / 5.0f;
        p += Vector3{0.0f, 0.85f * std::cos(tilt * kDeg2Rad), 0.85f * std::sin(tilt * kDeg2Rad)};
        Piece(scene, palm.transform(), "Trunk", segment, trunk, p, Vector3{1.0f - 0.06f * i}, Euler(tilt, 0, 0));
    }
    const MeshPtr blade = Primitives::Box({0.5f, 0.05f, 2.4f});
    // Seven blades, about 51.4 degrees apart, sit just above the last segment. The right-hand turn
    // acts first: a blade is tipped 22 degrees, then swung round. The other order would tip the
    // whole ring to one side.
    for (int i = 0; i < 7; ++i)
        Piece(scene, palm.transform(), "Leaf", blade, leaf, p + Vector3{0, 0.1f, 0}, Vector3{1.0f},
              Euler(0, i * 360.0f / 7.0f, 0) * Euler(22, 0, 0));
}

}  // namespace

MenuStage BuildMenuStage(Scene& scene, ModelLibrary& library) {
    IslandLook look;
    // Late afternoon: a lower, warmer sun than the match's noon, from the front left.
    look.sunDirection = {0.45f, -0.55f, 0.70f};
    look.sunColor = {1.0f, 0.9f, 0.76f, 1.0f};
    look.sunIntensity = 0.75f;
    look.fogStart = 60.0f;
    look.fogEnd = 600.0f;
    ApplyIslandLighting(scene, look);

    MenuStage stage;
    GameObject& root = scene.CreateObject("Stage");
    Transform& at = root.transform();
    stage.ground = Paint("Sand", Color(0.93f, 0.84f, 0.64f, 1.0f));
    // With grids centred on their positions, the sand runs in z from -14 to 46 and the sea from 40
    // to 1240, so the sea begins under the sand and leaves no gap. It lies 0.05 lower, which keeps
    // the two from fighting over one depth.
    Piece(scene, at, "Beach", Primitives::PlaneGrid(160, 60, 8, 4), stage.ground, {4, 0, 16}, Vector3{1.0f},
          Quaternion(1, 0, 0, 0), false);
    // Opaque: nothing lies under it to show through, and a blended plane over half the
    // screen is a software rasteriser's dearest draw.
    auto sea = Paint("Sea", Color(0.16f, 0.55f, 0.78f, 1.0f));
    Piece(scene, at, "Sea", Primitives::PlaneGrid(2000, 1200, 4, 4), sea, {0, -0.05f, 640}, Vector3{1.0f},
          Quaternion(1, 0, 0, 0), false);
    auto foam = Paint("Foam", Color(0.97f, 0.98f, 1.0f, 0.7f));
    foam->mode = Material::Mode::Transparent;
    // The strip covers z 45.8 to 47, hiding the sand's straight edge at 46, and lies 0.01 above
    // the sand to show on top.
    Piece(scene, at, "Foam", Primitives::PlaneGrid(160, 1.2f, 8, 1), foam, {4, 0.01f, 46.4f}, Vector3{1.0f},
          Quaternion(1, 0, 0, 0), false);

    const MaterialPtr podium = Paint("Podium", Color(0.86f, 0.88f, 0.92f, 1.0f));
    const MaterialPtr rim = Paint("PodiumRim", Color(1.0f, 0.78f, 0.18f, 1.0f));
    rim->emissionColor = Color(0.35f, 0.25f, 0.02f, 1.0f);
    for (Vector3 spot : {kCharacterSpot, kPodSpot}) {
        Piece(scene, at, "Podium", Primitives::Cylinder(1.5f, kPodiumHeight, 40), podium,
              spot + Vector3{0, kPodiumHeight * 0.5f, 0});
        Piece(scene, at, "Rim", Primitives::RingWall(1.52f, 0.08f, 48), rim, spot + Vector3{0, kPodiumHeight - 0.06f, 0},
              Vector3{1.0f}, Quaternion(1, 0, 0, 0), false);
    }

    // A soft shadow on each podium under its preview, so the models stand on it at every
    // quality level (the sun's shadows come from quality 3 up).
    const MaterialPtr blob = Paint("ContactShadow", Color(0.02f, 0.03f, 0.06f, 0.45f));
    blob->mode = Material::Mode::Transparent;
    blob->lit = false;
    // The disc's middle is at 0.254 and it is 0.004 thick, so its underside at 0.252 clears the
    // podium top. The shift toward +x and +z follows the sun's direction.
    Piece(scene, at, "ContactShadow", Primitives::Cylinder(0.45f, 0.004f, 32), blob,
          kCharacterSpot + Vector3{0.05f, kPodiumHeight + 0.004f, 0.12f}, {1.0f, 1.0f, 0.8f}, Quaternion(1, 0, 0, 0),
          false);
    Piece(scene, at, "ContactShadow", Primitives::Cylinder(1.05f, 0.004f, 32), blob,
          kPodSpot + Vector3{0.08f, kPodiumHeight + 0.004f, 0.15f}, Vector3{1.0f}, Quaternion(1, 0, 0, 0), false);

    const MaterialPtr trunk = Paint("PalmTrunk", Color(0.55f, 0.4f, 0.26f, 1.0f));
    const MaterialPtr leaf = Paint("PalmLeaf", Color(0.25f, 0.62f, 0.28f, 1.0f));
    leaf->doubleSided = true;
    Palm(scene, at, {-4.2f, 0, 5.5f}, 24, -30, trunk, leaf);
    Palm(scene, at, {5.0f, 0, 7.5f}, 18, 25, trunk, leaf);
    Palm(scene, at, {14.0f, 0, 5.0f}, 26, 40, trunk, leaf);
    Palm(scene, at, {-9.0f, 0, 12.0f}, 16, -10, trunk, leaf);
    const MaterialPtr stone = Paint("Rock", Color(0.58f, 0.56f, 0.54f, 1.0f));
    const MeshPtr rock = Primitives::Sphere(0.5f, 10, 7);
    Piece(scene, at, "Rock", rock, stone, {-2.8f, 0.1f, 2.6f}, {1.3f, 0.7f, 1.0f});
    Piece(scene, at, "Rock", rock, stone, {3.2f, 0.05f, 3.4f}, {0.8f, 0.5f, 0.9f});
    Piece(scene, at, "Rock", rock, stone, {12.2f, 0.1f, 2.4f}, {1.1f, 0.8f, 1.2f});
    Piece(scene, at, "Rock", rock, stone, {7.0f, 0.05f, 10.0f}, {2.2f, 1.1f, 1.6f});

    // The previews: the model set (every character, turned to face the camera) on the first
    // podium, the pod on the second.
    GameObject& preview = scene.CreateObject("CharacterPreview", &at);
    preview.transform().SetLocalPosition(kCharacterSpot + Vector3{0, kPodiumHeight, 0});
    game::Models& models = BuildModelSet(preview, library);
    stage.characters = models;
    GameObject& podPreview = scene.CreateObject("PodPreview", &at);
    podPreview.transform().SetLocalPosition(kPodSpot + Vector3{0, kPodiumHeight, 0});
    GameObject& pod = BuildPod(podPreview, library);
    // The result is dereferenced at once, so BuildPod has to return the very object that carries
    // the LandPod.
    game::LandPod& landPod = *pod.GetComponent<game::LandPod>();
    stage.pod = landPod;
    GiveShopPictures(scene.engine(), models, landPod);

    // The camera looks up the beach toward the sea; the previews stand left of the middle,
    // clear of the panels on the right.
    GameObject& characterPose = scene.CreateObject("CharacterPos", &at);
    // Pitched 8 degrees down from 1.75 high and 5.6 back, the centre of the view passes the
    // character at 1.75 - 5.6 * tan(8), about 0.96.
    characterPose.transform().SetPositionAndRotation({1.3f, 1.75f, -5.6f}, Euler(8, 0, 0));
    GameObject& podPose = scene.CreateObject("PodPos", &at);
    podPose.transform().SetPositionAndRotation(kPodSpot + Vector3{1.9f, 2.3f, -8.2f}, Euler(8, 0, 0));
    stage.characterPose = characterPose.transform();
    stage.podPose = podPose.transform();

    GameObject& eye = scene.CreateObject("MainCamera");
    eye.tag = "MainCamera";
    Camera& camera = eye.AddComponent<Camera>();
    camera.fieldOfView = 40.0f;
    camera.nearClipPlane = 0.2f;
    camera.farClipPlane = 1500.0f;
    // The pose is copied once. The camera is not a child of either pose, so moving it leaves both
    // where they are.
    eye.transform().SetPositionAndRotation(characterPose.transform().position(), characterPose.transform().rotation());
    stage.camera = eye.transform();
    return stage;
}

}  // namespace content
