#include "content/Content.h"

#include <cmath>

#include "content/ads/HouseAdView.h"
#include "content/gallery/GalleryScene.h"
#include "content/island/IslandAmbience.h"
#include "content/island/IslandScene.h"
#include "content/match/MatchScene.h"
#include "content/match/ModeTable.h"
#include "content/menu/MenuScene.h"
#include "platform/prefs/PrefStore.h"
#include "content/showcase/Showcase.h"
#include "platform/ads/Advertising.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/app/Application.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/Mathf.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiSystem.h"
#include "save/GameMode.h"
#include "save/SaveKeys.h"

namespace content {

void InstallServicesBeforeRenderer(eng::Engine& engine, bool audioDevice) {
    // Without a window, web pages the game asks for are noted and not opened (a window has
    // installed the application service that opens them already).
    eng::InstallApplication(engine, false);
    eng::InstallInput(engine);
    eng::InstallUi(engine);
    eng::InstallAudio(engine, !audioDevice);
}

void InstallServicesAfterRenderer(eng::Engine& engine, const std::filesystem::path& navigationCache,
                                  const GameSettings& game) {
    eng::InstallPhysics(engine);
    eng::InstallAnimation(engine);
    eng::InstallNavigation(engine, navigationCache);
    // The ads are the game's own, drawn by the engine: no network is ever asked.
    eng::InstallAdvertising(engine, game.adFill);
    InstallHouseAdView(engine);
    Install(engine, game);
}

void InstallServices(eng::Engine& engine, const ServiceOptions& options) {
    InstallServicesBeforeRenderer(engine, options.gpu);
    eng::RendererOptions ro;
    ro.gpu = options.gpu;
    // Without a GPU nobody sees the frames, so nothing is culled or batched either.
    ro.headlessQueues = false;
    ro.captureFolder = options.captureFolder;
    if (options.qualityLevel) ro.qualityLevel = *options.qualityLevel;
    eng::InstallRenderer(engine, ro);
    InstallServicesAfterRenderer(engine, options.navigationCache, options.game);
}

namespace {
// The island on its own shows it as the match does: glowing trims, rippling sea, turning fans.
std::function<void(IslandWorld&)> IslandAmbience(eng::Scene& s) {
    return [&s](IslandWorld& world) { AddIslandAmbience(s, world, BuildIsland(1)); };
}
// Puts the island viewer's eyes on the beach at bearing 200, a little up, facing the sea.
void LookOutToSea(eng::Scene& s) {
    // The scene is still being built, so nothing in it can be found by name yet but its roots.
    IslandViewer* viewer = nullptr;
    for (eng::GameObject* root : s.rootObjects())
        if (!viewer) viewer = root->GetComponent<IslandViewer>();
    if (!viewer) return;
    constexpr float kBearing = 200.0f;
    const float a = kBearing * eng::kDeg2Rad;
    const float r = BuildIsland(1).ground.ShoreRadius(a) - 6.0f;
    viewer->streetPosition = {r * std::sin(a), 4.0f, r * std::cos(a)};
    viewer->streetYaw = kBearing - 25.0f;
    viewer->streetPitch = 14.0f;
}
}  // namespace

void Install(eng::Engine& engine, const GameSettings& settings) {
    // The menu is build index 0, where the game starts ("menu"); the match is 1 ("match").
    RegisterMenuScene(engine);
    RegisterMatchScene(engine, settings);
    // Scenes reachable by name only (no build index): the showcase of the engine's services,
    // and the island on its own, seen from the air or from the town's plaza.
    using Builder = std::function<void(eng::Scene&)>;
    engine.scenes().Register(-1, "showcase", Builder([](eng::Scene& s) { BuildShowcase(s); }));
    engine.scenes().Register(-1, "island", eng::SceneBuilder([](eng::Scene& s) {
                                 return BuildIslandSceneSteps(s, IslandViewer::View::Aerial, IslandAmbience(s));
                             }));
    // The model gallery, one name per view so that a picture of any of them can be taken from
    // the command line (C or 1..5 switch views while it runs).
    static constexpr std::pair<const char*, GalleryCamera::View> kGalleryViews[] = {
        {"gallery", GalleryCamera::View::Lineup},       {"gallery-launch", GalleryCamera::View::Launch},
        {"gallery-crowd", GalleryCamera::View::Crowd},  {"gallery-above", GalleryCamera::View::Above},
        {"gallery-eye", GalleryCamera::View::Eye}};
    // A plain pair, not a structured binding: clang 14 does not let a lambda capture a binding.
    for (const auto& entry : kGalleryViews) {
        const GalleryCamera::View view = entry.second;
        engine.scenes().Register(-1, entry.first, Builder([view](eng::Scene& s) { BuildGalleryScene(s, view); }));
    }
    engine.scenes().Register(-1, "island-town", eng::SceneBuilder([](eng::Scene& s) {
                                 return BuildIslandSceneSteps(s, IslandViewer::View::Street, IslandAmbience(s));
                             }));
    // On the beach, looking out over the sea.
    engine.scenes().Register(-1, "island-shore", eng::SceneBuilder([](eng::Scene& s) {
                                 return BuildIslandSceneSteps(s, IslandViewer::View::Street, [&s](IslandWorld& world) {
                                     IslandAmbience(s)(world);
                                     LookOutToSea(s);
                                 });
                             }));
}

void StartFirstScene(eng::Engine& engine) {
    // Build index 0 is the menu, 1 the match; start with the first one that exists. The menu
    // names the mode itself.
    if (!engine.scenes().Has(0)) StoreModeName(engine.prefs());
    for (int index : {0, 1})
        if (engine.scenes().LoadNow(index)) return;
}

void StoreModeName(eng::PrefStore& prefs) {
    // What the menu writes every frame: the display name of the stored mode (an unknown mode
    // plays as solo, and is named so).
    Set(prefs, game::kGameModeName, WordsOf(game::StoredGameMode(prefs)).name);
}

bool StartScene(eng::Engine& engine, std::string_view name) {
    // A scene started by name skips the menu (a match straight away, for testing): name the
    // stored mode as the menu would have.
    StoreModeName(engine.prefs());
    return engine.scenes().LoadNow(name);
}

}  // namespace content
