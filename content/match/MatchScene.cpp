#include "content/match/MatchScene.h"

#include <cassert>
#include <memory>

#include "weapons/AmmoTypes.h"
#include "combatants/Player.h"
#include "content/Content.h"
#include "content/GameAssets.h"
#include "content/island/IslandAmbience.h"
#include "content/island/IslandBuilder.h"
#include "content/island/IslandLayout.h"
#include "content/island/IslandLook.h"
#include "content/island/IslandNavigation.h"
#include "content/loot/LootTemplates.h"
#include "content/ads/HouseCreatives.h"
#include "content/match/AdScreens.h"
#include "content/match/AdStage.h"
#include "content/match/Combatants.h"
#include "content/match/FeedStage.h"
#include "content/match/FiringRange.h"
#include "content/weapons/BarrelTemplate.h"
#include "content/match/MatchHud.h"
#include "content/match/RatePrompt.h"
#include "content/match/ShotButton.h"
#include "frontend/Rate.h"
#include "content/match/MatchRig.h"
#include "content/match/MatchTables.h"
#include "content/menu/SettingsPanel.h"
#include "content/models/ModelVisuals.h"
#include "content/weapons/WeaponTemplates.h"
#include "match/DesktopKeys.h"
#include "content/weapons/MatchArmoury.h"
#include "match/MatchParts.h"
#include "match/Tutorial.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMeshBuild.h"
#include "platform/navigation/Navigation.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RainDrop.h"
#include "platform/ui/Canvas.h"
#include "presentation/MCamera.h"
#include "presentation/PlayersLoading.h"
#include "services/Connectivity.h"
#include "storm/StormCircle.h"

namespace content {

using namespace eng;

namespace {

// What the match's objects point into for as long as the scene lives: the model meshes and
// materials and the bot template. It sits on the controller object and goes with the scene.
class MatchContent : public Behaviour {
public:
    // The bot and weapon templates below are made from this library. Standing first among the
    // members, it is destroyed last, after those templates.
    ModelLibrary models;
    // The manager's NpcPrefs points here, so the template has to stay in this object rather than
    // in a local of the builder.
    Template bot;
    Template allyMarker;
    // The manager's weapon list, and the range's, hold the addresses of these elements. Adding to
    // or replacing the vector after they are taken would leave those pointers dangling.
    std::vector<Template> weapons;
    // Filled for the firing range only; in an ordinary match it stays a default template.
    Template barrel;
};

// Each call adds a source of its own, so one object can carry several clips, as the camera rig
// does with three. With playOnAwake off a source waits to be started, which matters most for the
// looping thunder.
AudioSource& Sound(GameObject& on, const GameAssets& assets, const char* clip, float volume = 1.0f,
                   bool loop = false) {
    AudioSource& s = on.AddComponent<AudioSource>();
    s.clip = assets.Sound(clip);
    s.volume = volume;
    s.loop = loop;
    s.playOnAwake = false;
    return s;
}

Template AllyMarkerTemplate() {
    auto mat = std::make_shared<Material>("AllyMarker", Color(0.3f, 0.9f, 1.0f, 0.8f));
    mat->mode = Material::Mode::Transparent;
    mat->lit = false;
    auto mesh = Primitives::Cylinder(0.8f, 0.1f, 16);
    // The function captures the shared pointers by value: every marker made from the template uses
    // the same mesh and material, and both live as long as the template does.
    return Template{"AllyMarker", [mesh, mat](GameObject& go) { go.AddComponent<MeshRenderer>(mesh, mat).castShadows = false; }};
}

// The beam is a child raised by 20, half its length of 40, so placing the parent places the beam's
// foot. The parent is returned switched off.
GameObject& WinnerMarker(Scene& scene) {
    auto mat = std::make_shared<Material>("Winner", Color(1.0f, 0.85f, 0.25f, 0.45f));
    mat->mode = Material::Mode::Additive;
    mat->lit = false;
    GameObject& go = scene.CreateObject("WinnerObj");
    GameObject& beam = scene.CreateObject("Beam", &go.transform());
    beam.transform().SetLocalPosition({0, 20, 0});
    beam.AddComponent<MeshRenderer>(Primitives::Cylinder(1.2f, 40.0f, 20), mat).castShadows = false;
    go.SetActive(false);
    return go;
}

// The guns the tutorial asks the player to take, laid out on the plaza a few steps to either
// side of where the player lands, so that taking one means walking to it, each with a box of
// its ammunition a step further on for a player who runs dry. Hidden until the tutorial shows them; a
// real match never does.
GameObject& TutorialGuns(Scene& scene, const std::vector<Template>& weapons, const LootContent& loot, Vector3 landing) {
    // Switched off before anything is put under it, so the guns and boxes are hidden from the
    // moment they are made.
    GameObject& holder = scene.CreateObject("TutorialGuns");
    holder.SetActive(false);
    // An assault rifle and a submachine gun: steady, forgiving guns for a first fight.
    struct Gun {
        // Index into the weapon templates.
        size_t kind;
        // Index into the loot's ammunition boxes; it has to be the type that the gun beside it
        // fires.
        int ammo;
        // Offset along x from the landing point, negative to one side and positive to the other.
        float side;
    };
    static constexpr Gun kGuns[] = {{1, game::kAmmoMedium, -3.0f}, {2, game::kAmmoLight, 3.0f}};
    for (const Gun& g : kGuns) {
        // A weapon list too short for this index drops the gun together with its ammunition box,
        // instead of reading past the end.
        if (g.kind >= weapons.size()) continue;
        // With the landing point at the origin, the first gun lies at (-3, 0.3, 0) and its box at
        // (-3, 0.3, 2.5).
        scene.Instantiate(weapons[g.kind], landing + Vector3(g.side, 0.3f, 0.0f), Euler(0, 90, 0), &holder.transform());
        scene.Instantiate(loot.ammoBoxes[g.ammo], landing + Vector3(g.side, 0.3f, 2.5f), Quaternion{1, 0, 0, 0},
                          &holder.transform());
    }
    return holder;
}

}  // namespace

SceneBuild BuildMatch(Scene& scene, MatchSettings settings) {
    Engine& engine = scene.engine();
    const GameAssets& assets = InstallGameAssets(engine);

    // The island first: the navigation mesh is made from its colliders.
    const IslandLook look;
    Light& sun = ApplyIslandLighting(scene, look);
    const IslandLayout layout = BuildIsland(1);
    IslandWorld island = BuildIslandWorld(scene, layout, look);
    AddIslandAmbience(scene, island, layout);
    PlaceBarrels(scene, island.barrels, assets);
    co_yield 0.2f;

    if (std::unique_ptr<NavMeshBuild> build = StartIslandNavigation(scene)) {
        while (!build->Done()) co_yield 0.2f + 0.5f * build->progress();
        FinishIslandNavigation(scene, *build);
    }
    co_yield 0.7f;

    GameObject& controller = scene.CreateObject("GameController");
    controller.tag = "GameController";
    MatchContent& content = controller.AddComponent<MatchContent>();
    content.bot = BotTemplate(content.models);
    content.allyMarker = AllyMarkerTemplate();
    AddBulletPool(controller, assets);
    game::Connectivity& checker = controller.AddComponent<game::Connectivity>();
    game::Tutorial& tutorial = controller.AddComponent<game::Tutorial>();
    for (const IslandPlace& p : island.tutorialSpawns) {
        GameObject& point = scene.CreateObject("TutorialSpawn");
        point.transform().SetPositionAndRotation(p.position, Euler(0, p.yaw, 0));
        tutorial.SpawnPos.emplace_back(point.transform());
    }

    game::StormCircle& storm = BuildStorm(scene);
    storm.StormWarnSound = Sound(storm.gameObject(), assets, "storm_warning", 0.8f);

    // The human, authored in the scene before the match so that it registers first.
    GameObject& human = scene.CreateObject("Player");
    human.transform().SetPosition({0.0f, 100.0f, 0.0f});
    game::Player& me = BuildCombatant(human, content.models, false);
    me.slots().SetEmptyClick(Sound(human, assets, "empty_click"));
    // On autopilot the bots' brain plays the human, so a whole match can be watched (or
    // simulated) hands-off.
    if (settings.autopilot) GiveBrain(me);
    co_yield 0.8f;

    // The match's parts, where the manager of old stood among the controller's behaviours.
    const game::MatchParts match = game::AddMatchParts(controller);
    game::MatchFlow& flow = *match.flow;
    me.SetArena(flow);
    game::Roster::Setup roster;
    roster.human = me;
    roster.bot = &content.bot;
    roster.maxPlayers = settings.maxPlayers;
    roster.allyMarker = &content.allyMarker;
    roster.allyMarkers = scene.CreateObject("AllyMarkers");
    for (std::string_view n : kBotNames) roster.botNames.emplace_back(n);
    match.roster->Wire(std::move(roster));
    game::MatchFlow::Setup flowSetup;
    flowSetup.connectivity = checker;
    flowSetup.storm = storm;
    flowSetup.announceGameOver = settings.sayGameOver;
    flowSetup.sun = sun;
    flowSetup.clearLight = sun.color;
    flowSetup.stormLight = {0.78f, 0.45f, 0.95f, 1.0f};
    flow.Wire(flowSetup);
    game::HudWidgets widgets;
    widgets.coinSound = Sound(controller, assets, "coin");
    widgets.winnerMarker = WinnerMarker(scene);
    GameObject& rain = scene.CreateObject("RainDrop");
    rain.AddComponent<RainDrop>();
    rain.SetActive(false);
    widgets.rain = rain;
    content.weapons = WeaponTemplates(content.models, assets);
    std::vector<const Template*> weaponKinds;
    for (const Template& t : content.weapons) weaponKinds.push_back(&t);
    match.scatter->SetWeapons(weaponKinds, 20);
    controller.AddComponent<game::DesktopKeys>().Wire(*match.hud, *match.controls);
    LootContent& loot = BuildLoot(controller, *match.scatter, island.chests, assets);
    if (settings.range) {
        RangeSetup& range = controller.AddComponent<RangeSetup>();
        range.Match = flow;
        range.weapons = weaponKinds;
        content.barrel = BarrelTemplate(assets);
        range.barrel = &content.barrel;
        range.chest = &loot.chest;
        range.ammo = &loot.ammoBoxes[1];
        range.drinks = {&loot.shieldDrink, &loot.healthDrink};
        if (settings.feedStage) controller.AddComponent<FeedStage>().Match = flow;
        if (settings.adStage) controller.AddComponent<AdStage>().Match = flow;
    }

    game::MCamera& cam = BuildCameraRig(scene, flow);
    flow.SetCameraRig(cam);
    cam.TickSound = Sound(cam.gameObject(), assets, "countdown_tick");
    cam.MarkSound = Sound(cam.gameObject(), assets, "mark");
    cam.ThunderStormSound = Sound(cam.gameObject(), assets, "thunder_loop", 0.5f, true);

    GameObject& lobbyFill = scene.CreateObject("PlayersLoading");
    game::PlayersLoading& lobby = lobbyFill.AddComponent<game::PlayersLoading>();
    lobby.TheC = cam;
    lobby.UnFilledColor = {0.25f, 0.28f, 0.36f, 0.9f};
    lobby.FilledSound = Sound(lobbyFill, assets, "lobby_fill", 0.6f);

    HudArt art;
    art.stickBase = assets.Icon("knob_look");
    art.lookKnob = assets.Icon("knob_look");
    art.shootKnob = assets.Icon("knob_shoot");
    art.storm = assets.Icon("storm");
    art.coin = assets.Icon("coin");
    art.slot = assets.Icon("slot_empty");
    game::MatchControls::Widgets controls;
    BuildMatchHud(scene, {&widgets, &controls, match, &storm, &cam, &lobby, &tutorial}, art,
                  engine.screen().deviceType == DeviceType::Handheld);
    match.controls->Wire(controls);
    tutorial.ChestsObj = loot.chests;
    // The human drops straight down from where it starts.
    const Vector3 start = human.transform().position();
    tutorial.TutoriaObj = TutorialGuns(scene, content.weapons, loot, {start.x, 0.0f, start.z});
    // The HUD's canvas holds the in-game screens (the scene is still dormant: no lookups by name).
    if (Transform* hud = widgets.inGame ? widgets.inGame->transform().parent() : nullptr) {
        // Match screenshots without the interface switch it off.
        match.screenshots->Wire(hud->gameObject().GetComponent<Canvas>());
        BuildRatePrompt(hud->gameObject(), controller.AddComponent<game::Rate>(), assets.Icon("button"));
        BuildShotButton(*match.screenshots, hud->gameObject(), *widgets.inGame);
    }
    GiveWorldLook(scene, island.groundMaterial);
    BuildAdScreens(scene, controller, widgets);
    // The house ads' posters are painted while the match loads, never on one of its frames.
    if (const Renderer* drawn = engine.FindService<Renderer>(); drawn && drawn->gpu())
        for (const HouseCreative& poster : InstallHouseCreatives(engine).all()) poster.Backdrop();
    widgets.emptySlot = assets.Icon("slot_empty");
    // One icon a spare counter, in ammo type order: the guns' ammunition, then the drinks.
    for (const char* name :
         {"ammo_light", "ammo_medium", "ammo_heavy", "ammo_shells", "ammo_rockets", "drink_shield", "drink_health"})
        widgets.ammoTypeIcons.push_back(assets.Icon(name));
    assert(widgets.ammoTypeIcons.size() == static_cast<size_t>(game::kAmmoTypes));
    match.hud->Wire(std::move(widgets));
    co_yield 1.0f;
}

// Only the autopilot and the game-over message come from the game's settings; the number of
// players stays at its default of 20. The lambda keeps its own copy of the result, so the game
// settings need not outlive this call.
void RegisterMatchScene(Engine& engine, const GameSettings& game) {
    MatchSettings settings;
    settings.autopilot = game.autopilot;
    settings.sayGameOver = game.sayGameOver;
    engine.scenes().Register(1, "match", SceneBuilder([settings](Scene& s) { return BuildMatch(s, settings); }));
    // The range scenes ignore the game's settings: six combatants, no autopilot. The values are
    // matched to MatchSettings by position, third the feed stage and fourth the ad stage, so
    // reordering its booleans would change these scenes without a compile error.
    engine.scenes().Register(-1, "range", SceneBuilder([](Scene& s) { return BuildMatch(s, {6, true}); }));
    engine.scenes().Register(-1, "range-feed", SceneBuilder([](Scene& s) { return BuildMatch(s, {6, true, true}); }));
    engine.scenes().Register(-1, "range-ads", SceneBuilder([](Scene& s) { return BuildMatch(s, {6, true, false, true}); }));
}

}  // namespace content
