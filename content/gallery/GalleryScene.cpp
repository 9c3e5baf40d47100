/*
 * Builds the whole gallery in a scene: light and island first, then the camera, then three rows of
 * models under one stage object. Each model gets a GalleryActor, which holds its part and place,
 * and a rig to animate. The camera's GalleryCamera collects the characters as they are made, and
 * the chosen view is stored last for its Start to apply.
 */
#include "content/gallery/GalleryScene.h"

#include "content/gallery/GalleryActor.h"
#include "content/island/IslandBuilder.h"
#include "content/island/IslandLook.h"
#include "content/island/IslandViewer.h"
#include "content/models/CharacterLooks.h"
#include "content/models/HumanoidRig.h"
#include "content/models/ModelVisuals.h"
#include "content/models/PodLooks.h"
#include "content/models/PodRig.h"
#include "content/models/ZombieLooks.h"
#include "platform/core/Mathf.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace content {

namespace {

// The shared meshes and materials of the stage's models; a scene service, so it goes after
// the objects that draw with them.
struct GalleryModels : eng::SceneService {
    ModelLibrary library;
};

constexpr float kCharacterSpacing = 1.7f;
// Rows go back along +Z, away from the camera: characters at 0, zombies at 4, pods at 8.
constexpr float kZombieZ = 4.0f, kZombieSpacing = 2.0f;
constexpr float kPodZ = 8.0f, kPodSpacing = 2.8f;

// Centres a row on x = 0: four models at 1.7 apart stand at -2.55, -0.85, 0.85 and 2.55. Needs n
// of at least 1, because n - 1 is unsigned; the loops below call it only with i < n.
float Across(size_t i, size_t n, float spacing) { return (static_cast<float>(i) - 0.5f * (n - 1)) * spacing; }

// Sets the transform as well as the actor's fields, so the model stands in its place even before
// Start runs. The actor looks up its Animator each time it needs it, so it can be added before the
// rig is built.
GalleryActor& Actor(eng::GameObject& go, GalleryActor::Part part, int turn, eng::Vector3 place, float yaw) {
    GalleryActor& a = go.AddComponent<GalleryActor>();
    a.part = part;
    a.turn = turn;
    a.place = place;
    a.placeYaw = yaw;
    go.transform().SetPositionAndRotation(place, eng::Euler(0, yaw, 0));
    return a;
}

}  // namespace

void BuildGalleryScene(eng::Scene& scene, GalleryCamera::View view) {
    const IslandLook look;
    ApplyIslandLighting(scene, look);
    BuildIslandWorld(scene, BuildIsland(1), look);
    const RigVisuals visuals = scene.AddService<GalleryModels>().library.Visuals();

    eng::GameObject& cam = scene.CreateObject("MainCamera");
    cam.tag = "MainCamera";
    auto& camera = cam.AddComponent<eng::Camera>();
    camera.fieldOfView = 50.0f;
    camera.nearClipPlane = 0.2f;
    camera.farClipPlane = 2000.0f;
    auto& island = cam.AddComponent<IslandViewer>();
    // A player standing on the plaza in front of the stage.
    island.streetPosition = {-8.0f, 1.7f, -7.0f};
    island.streetYaw = 42.0f;
    island.streetPitch = 2.0f;
    auto& gallery = cam.AddComponent<GalleryCamera>();
    gallery.lineZ = 0.0f;
    // The middle of the two back rows, z = 6, so the crowd view takes in both.
    gallery.crowdZ = 0.5f * (kZombieZ + kPodZ);

    // Everyone faces the camera (-Z), into the sun's light.
    const std::span<const CharacterLook> characters = CharacterLooks();
    eng::GameObject& stage = scene.CreateObject("Stage");
    for (size_t i = 0; i < characters.size(); ++i) {
        eng::GameObject& m = scene.CreateObject(characters[i].body.name, &stage.transform());
        GalleryActor& a = Actor(m, GalleryActor::Part::Character, static_cast<int>(i),
                                {Across(i, characters.size(), kCharacterSpacing), 0.0f, 0.0f}, 180.0f);
        // Sets the length of the actor's cycle. It must equal the size of gallery.characters, from
        // which the camera works out the same cycle.
        a.characters = static_cast<int>(characters.size());
        BuildCharacterRig(m, characters[i], visuals);
        // Added in turn order, because the camera uses an actor's index in this list as its launch
        // turn.
        gallery.characters.emplace_back(a);
    }
    const std::span<const HumanoidLook> zombies = ZombieLooks();
    for (size_t i = 0; i < zombies.size(); ++i) {
        eng::GameObject& z = scene.CreateObject(zombies[i].name, &stage.transform());
        // A zombie's turn has no effect, as its part of Update doesn't read it.
        Actor(z, GalleryActor::Part::Zombie, static_cast<int>(i), {Across(i, zombies.size(), kZombieSpacing), 0.0f, kZombieZ},
              180.0f);
        BuildZombieRig(z, zombies[i], visuals);
    }
    const std::span<const PodLook> pods = PodLooks();
    for (size_t i = 0; i < pods.size(); ++i) {
        eng::GameObject& p = scene.CreateObject(pods[i].name, &stage.transform());
        // For a pod the turn shifts the clock by half a second each, so neighbours open one after
        // another.
        Actor(p, GalleryActor::Part::Pod, static_cast<int>(i), {Across(i, pods.size(), kPodSpacing), 0.0f, kPodZ}, 180.0f);
        BuildPodRig(p, pods[i], visuals);
    }
    // Setting the field is enough here: Start passes it to SetView, which also switches the
    // IslandViewer on or off.
    gallery.view = view;
}

}  // namespace content
