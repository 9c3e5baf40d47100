#include "content/match/MatchRig.h"

#include "content/match/MatchTables.h"
#include "match/MatchFlow.h"
#include "platform/core/Mathf.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "presentation/CameraShake.h"
#include "presentation/MCamera.h"
#include "storm/StormCircle.h"

namespace content {

using namespace eng;

namespace {

// Only the lobby camera sees this layer: the landing marker is for choosing, not for playing.
constexpr int kLobbyOnlyLayer = 13;

// The follow camera: 10.5 m from the combatant's chest (1.1 m up) at a pitch of 50 degrees.
constexpr float kCameraPitch = 50.0f;
constexpr float kCameraHeight = 1.1f + 10.5f * 0.766f;   // sin 50
constexpr float kCameraBack = 10.5f * 0.643f;            // cos 50

Camera& MakeCamera(Scene& scene, const char* name, Vector3 position, Quaternion rotation, Transform* parent = nullptr) {
    GameObject& go = scene.CreateObject(name, parent);
    go.transform().SetPositionAndRotation(position, rotation);
    return go.AddComponent<Camera>();
}

}  // namespace

game::MCamera& BuildCameraRig(Scene& scene, game::MatchFlow& match) {
    GameObject& rig = scene.CreateObject("CameraRig");
    rig.layer = game::kRigLayer;
    game::MCamera& cam = rig.AddComponent<game::MCamera>();
    cam.TheMan = match;
    // Faster than the drop falls (30 units per second), so the pod stays in the middle of the
    // screen all the way down and the combatant is centred the moment it lands; walking, the
    // rig is simply on it.
    cam.Speed = 40.0f;
    // Long enough to look over the island, pick a spot and change one's mind.
    cam.time = 10.0f;

    // Behind and above the combatant, looking down at it at a slant, close enough that the
    // character stands about a tenth of the screen's height; the line of sight passes through
    // its chest, so it stands in the middle of the screen.
    GameObject& normal = scene.CreateObject("DefaultPos", &rig.transform());
    normal.transform().SetLocalPosition({0.0f, kCameraHeight, -kCameraBack});
    normal.transform().SetLocalRotation(Euler(kCameraPitch, 0.0f, 0.0f));
    GameObject& eyes = scene.CreateObject("FirstPersonPos", &rig.transform());
    eyes.transform().SetLocalPosition({0.0f, 1.7f, 0.35f});
    eyes.transform().SetLocalRotation(Euler(8.0f, 0.0f, 0.0f));
    cam.DefaultPos = normal.transform();
    cam.FirstPersonPos = eyes.transform();

    Camera& main = MakeCamera(scene, "MainCamera", normal.transform().position(), normal.transform().rotation(),
                              &rig.transform());
    main.gameObject().tag = "MainCamera";
    main.fieldOfView = 55.0f;
    main.farClipPlane = 700.0f;
    main.cullingMask = ~(1u << kLobbyOnlyLayer);
    cam.ActualCam = main.transform();
    game::CameraShake& shake = main.gameObject().AddComponent<game::CameraShake>();
    shake.SetEnabled(false);
    cam.TheShakeEffect = shake;

    // The map: the whole island from straight above. It never draws a frame of its own: the
    // HUD's map takes one picture with it and paints the marks over that (its object being on
    // is what shows the map).
    Camera& map = MakeCamera(scene, "MapCamera", {0.0f, 300.0f, 0.0f}, Euler(90.0f, 0.0f, 0.0f));
    map.orthographic = true;
    map.orthographicSize = 240.0f;
    map.depth = 1.0f;
    map.clearFlags = Camera::ClearFlags::SolidColor;
    map.backgroundColor = {0.10f, 0.30f, 0.45f, 1.0f};
    map.farClipPlane = 600.0f;
    map.cullingMask = ~((1u << game::kRigLayer) | (1u << kLobbyOnlyLayer));
    map.SetEnabled(false);
    map.gameObject().SetActive(false);
    cam.MapCam = map;

    // The lobby: the island from high up and to the south, to pick a landing spot on.
    Camera& lobby = MakeCamera(scene, "LobbyCamera", {0.0f, 330.0f, -250.0f}, Euler(52.0f, 0.0f, 0.0f));
    lobby.fieldOfView = 50.0f;
    lobby.depth = 2.0f;
    lobby.farClipPlane = 900.0f;
    cam.LobbyCam = lobby;

    // The chosen spot: a bright ring on the ground and a beam of light standing on it, both
    // unlit so they read from the lobby camera hundreds of metres up, over grass and roofs.
    auto marker = std::make_shared<Material>("LandingMarker", Color(1.0f, 0.85f, 0.2f, 0.45f));
    marker->mode = Material::Mode::Transparent;
    marker->lit = false;
    marker->receiveFog = false;
    auto rim = std::make_shared<Material>("LandingRim", Color(1.0f, 0.9f, 0.3f, 1.0f));
    rim->lit = false;
    rim->doubleSided = true;
    rim->receiveFog = false;
    auto beam = std::make_shared<Material>("LandingBeam", Color(1.0f, 0.8f, 0.25f, 0.5f));
    beam->mode = Material::Mode::Additive;
    beam->lit = false;
    beam->receiveFog = false;
    GameObject& pointer = scene.CreateObject("LobbyPointer");
    pointer.layer = kLobbyOnlyLayer;
    pointer.AddComponent<MeshRenderer>(Primitives::Cylinder(12.0f, 0.2f, 40), marker).castShadows = false;
    GameObject& ring = scene.CreateObject("Rim", &pointer.transform());
    ring.layer = kLobbyOnlyLayer;
    ring.AddComponent<MeshRenderer>(Primitives::RingWall(12.0f, 2.0f, 48), rim).castShadows = false;
    GameObject& shaft = scene.CreateObject("Beam", &pointer.transform());
    shaft.layer = kLobbyOnlyLayer;
    shaft.transform().SetLocalPosition({0.0f, 40.0f, 0.0f});
    shaft.AddComponent<MeshRenderer>(Primitives::Cylinder(2.0f, 80.0f, 16), beam).castShadows = false;
    pointer.transform().SetPosition({0.0f, -150.0f, 0.0f});  // out of sight until a spot is chosen
    cam.LobbyPointer = pointer.transform();

    // The line from the combatant to the next safe zone.
    GameObject& playerPointer = scene.CreateObject("PlayerPointer");
    playerPointer.layer = game::kRigLayer;
    LineRenderer& line = playerPointer.AddComponent<LineRenderer>();
    line.SetPositionCount(2);
    line.startWidth = 0.35f;
    line.endWidth = 0.35f;
    line.startColor = {1.0f, 1.0f, 1.0f, 0.9f};
    line.endColor = {0.6f, 0.9f, 1.0f, 0.9f};
    line.SetEnabled(false);
    cam.PlayerPointer = playerPointer.transform();
    cam.Offset = {0.0f, 0.2f, 0.0f};

    GameObject& stormDir = scene.CreateObject("StormDir", &playerPointer.transform());
    stormDir.SetActive(false);
    cam.StormDir = stormDir;

    // How far whatever stands between the camera and the combatant fades: enough to see the
    // character through a wall, not so far that the house is gone.
    auto glass = std::make_shared<Material>("SeeThrough", Color(0.8f, 0.9f, 1.0f, 0.3f));
    glass->mode = Material::Mode::Transparent;
    cam.TranspMat = glass;
    return cam;
}

game::StormCircle& BuildStorm(Scene& scene) {
    GameObject& go = scene.CreateObject("Storm");
    game::StormCircle& storm = go.AddComponent<game::StormCircle>();
    for (const StormPhase& p : kStormPhases) {
        storm.Speeds.push_back(p.speed);
        storm.Reward.push_back(p.reward);
        storm.MoveTime.push_back(p.moveTime);
        storm.Damage.push_back(p.damage);
        storm.WaitTime.push_back(p.waitTime);
        storm.FinalSizes.push_back({p.finalSize, 1.0f, p.finalSize});
        storm.StoppingDist.push_back(p.stoppingDist);
        storm.RotationSpeed.push_back(p.rotationSpeed);
    }

    // Each circle is a unit-diameter ring scaled to its size; the rim points sit on the ring.
    auto circle = [&](const char* name, const char* rim, float height, Color color) {
        GameObject& c = scene.CreateObject(name);
        c.transform().SetLocalScale({kStormStartSize, 1.0f, kStormStartSize});
        auto mat = std::make_shared<Material>(std::string(name) + "Wall", color);
        mat->mode = Material::Mode::Transparent;
        mat->doubleSided = true;
        mat->lit = false;
        mat->emissionColor = color;
        GameObject& wall = scene.CreateObject("Wall", &c.transform());
        wall.layer = game::kRigLayer;
        MeshRenderer& r = wall.AddComponent<MeshRenderer>(Primitives::RingWall(0.5f, height, 96), mat);
        r.castShadows = false;
        GameObject& point = scene.CreateObject(rim, &c.transform());
        point.transform().SetLocalPosition({0.5f, 0.0f, 0.0f});
        return std::pair<Transform*, Transform*>{&c.transform(), &point.transform()};
    };
    auto [moving, movingRim] = circle("MovingCircle", "EndTarget", 140.0f, {0.62f, 0.22f, 0.85f, 0.38f});
    auto [target, targetRim] = circle("TargetCircle", "EndTargetCircle", 2.5f, {1.0f, 1.0f, 1.0f, 0.55f});
    storm.MovingCircle = moving;
    storm.EndTarget = movingRim;
    storm.TargetCircle = target;
    storm.EndTargetCircle = targetRim;
    return storm;
}

}  // namespace content
