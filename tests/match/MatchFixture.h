#pragma once
// A small match for gameplay tests: flat ground, the controller with the match's parts and the
// watchdog, a storm, the human and a bot template, all with the real services (headless).
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "weapons/AmmoTypes.h"
#include "combatants/Player.h"
#include "match/MatchParts.h"
#include "match/Tutorial.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Renderer.h"
#include "save/SaveKeys.h"
#include "services/Connectivity.h"
#include "storm/StormCircle.h"
#include "tests/support/TestEngine.h"

namespace matchtest {

using namespace game;

struct MatchSetup {
    int mode = 0;
    bool tutorialDone = true;
    int maxPlayers = 4;
    std::string name = "Me";
    // Both circles start `startSize` across, centred on the origin; then the phases' sizes.
    float startSize = 400.0f;
    std::vector<float> sizes{400.0f};
    std::vector<float> damage{5.0f};
    std::vector<float> wait{1000.0f};
    // Authors more of the scene before it wakes: the match's parts and the widgets its HUD is
    // wired with (HUD objects the set-up reads, say).
    std::function<void(Scene&, const MatchParts&, HudWidgets&)> author;
    // A store on disk in this folder instead of one in memory.
    std::filesystem::path dataDir;
};

class Match {
public:
    explicit Match(MatchSetup setup = {}, uint64_t seed = 7)
        : t(seed, setup.dataDir.empty() ? nullptr : eng::PrefStore::Open(setup.dataDir, std::cerr)) {
        Set(t.prefs(), game::kGameMode, setup.mode);
        Set(t.prefs(), game::kTutorial, setup.tutorialDone ? 1 : 0);
        Set(t.prefs(), game::kPlayerName, setup.name);
        eng::InstallInput(t.engine());
        eng::InstallAudio(t.engine(), true);
        eng::InstallPhysics(t.engine());
        eng::InstallAnimation(t.engine());
        // No mesh is built: a bot's agent stays off the mesh and keeps the heading a test gives it.
        eng::InstallNavigation(t.engine(), {});
        eng::RendererOptions headlessRenderer;
        headlessRenderer.gpu = false;
        eng::InstallRenderer(t.engine(), headlessRenderer);
        botTemplate.name = "Bot";
        botTemplate.build = [](GameObject& go) {
            go.tag = "Player";
            go.AddComponent<eng::CharacterController>();
            Player& p = go.AddComponent<Player>();
            p.IsNpc = true;
            GameObject& agent = go.scene().CreateObject(go.name + "Agent");
            p.TheAgent = agent.AddComponent<eng::NavMeshAgent>();
            agent.SetActive(false);
            p.AgentPoint = go.scene().CreateObject("AgentPoint", &go.transform()).transform();
            GameObject& guide = go.scene().CreateObject("AgentRunGuide", &go.transform());
            guide.transform().SetLocalPosition({0, 0, 2});
            p.AgentRunGuide = guide.transform();
        };
        t.Load([&](Scene& s) { Build(s, setup); });
    }

    testsupport::TestEngine t;
    Template botTemplate;
    MatchFlow* match = nullptr;
    MatchParts parts;
    // What the HUD was wired with: the widgets a test authored.
    HudWidgets widgets;
    StormCircle* storm = nullptr;
    Player* human = nullptr;

    Scene& scene() { return t.scene(); }
    void Step(int frames = 1) { t.Step(frames, 1.0 / 30.0); }
    // Runs until every combatant has landed (they fall from 100 at 30 units per second).
    void LandEveryone() {
        if (match->Roster().empty()) Step();  // combatants register in their first frame
        match->StartMatch();
        for (int i = 0; i < 300 && !AllLanded(); ++i) Step();
    }
    // The HUD wired again with what a test has added to `widgets` since.
    void WireHud() { parts.hud->Wire(widgets); }
    bool AllLanded() const {
        for (const Ref<Player>& p : match->Roster())
            if (p && !p->Landed) return false;
        return true;
    }
    std::vector<Player*> Bots() const {
        std::vector<Player*> out;
        for (const Ref<Player>& p : match->Roster())
            if (p && p->IsNpc) out.push_back(p.Get());
        return out;
    }
    // A hit from `by` (or from nobody) of `amount`, as a projectile would deliver it.
    static void Hit(Player& victim, Player* by, float amount, int ammoType = 0) {
        victim.KilledBy = by;
        victim.KilledByAmmoType = ammoType;
        if (by) victim.KillerName = by->name();
        victim.Damage(amount, false);
    }

private:
    void Build(Scene& s, const MatchSetup& setup) {
        GameObject& ground = s.CreateObject("Ground");
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<eng::BoxCollider>().size = {2000, 1, 2000};

        GameObject& stormGo = s.CreateObject("Storm");
        storm = &stormGo.AddComponent<StormCircle>();
        auto circle = [&](const char* name, const char* rim) {
            GameObject& c = s.CreateObject(name);
            c.transform().SetLocalScale({setup.startSize, 1, setup.startSize});
            GameObject& r = s.CreateObject(rim, &c.transform());
            r.transform().SetLocalPosition({0.5f, 0, 0});
            return std::pair<Transform*, Transform*>{&c.transform(), &r.transform()};
        };
        auto [moving, movingRim] = circle("Moving", "EndTarget");
        auto [target, targetRim] = circle("Target", "EndTargetCircle");
        storm->MovingCircle = moving;
        storm->EndTarget = movingRim;
        storm->TargetCircle = target;
        storm->EndTargetCircle = targetRim;
        const size_t n = setup.sizes.size();
        for (float size : setup.sizes) storm->FinalSizes.push_back({size, 1, size});
        storm->Speeds.assign(n, 1.0f);
        storm->Reward.assign(n, 0);
        storm->MoveTime.assign(n, 10.0f);
        storm->WaitTime = setup.wait;
        storm->Damage = setup.damage;
        storm->StoppingDist.assign(n, 5.0f);
        storm->RotationSpeed.assign(n, 3.0f);

        // The human comes before the controller, so it registers first (allies stand together).
        GameObject& me = s.CreateObject("Human");
        me.transform().SetPosition({0, 100, 0});
        me.tag = "Player";
        me.AddComponent<eng::CharacterController>();
        human = &me.AddComponent<Player>();

        GameObject& controller = s.CreateObject("Controller");
        controller.tag = "GameController";
        Connectivity& checker = controller.AddComponent<Connectivity>();
        Tutorial& tutorial = controller.AddComponent<Tutorial>();
        for (int i = 0; i < 3; ++i) {
            GameObject& p = s.CreateObject("Spawn" + std::to_string(i));
            p.transform().SetPosition({i * 10.0f, 0, 5});
            tutorial.SpawnPos.emplace_back(p.transform());
        }
        // The match's setup runs when the scene wakes, after this builder has authored it all.
        parts = AddMatchParts(controller);
        match = parts.flow;
        MatchFlow::Setup flow;
        flow.connectivity = checker;
        flow.storm = storm;
        match->Wire(flow);
        Roster::Setup roster;
        roster.human = human;
        roster.bot = &botTemplate;
        roster.maxPlayers = setup.maxPlayers;
        roster.botNames = {"Gale", "Rook"};
        parts.roster->Wire(std::move(roster));
        parts.scatter->SetWeapons({}, 0);
        parts.scatter->SetPickUps({}, 0);
        human->TheArena = match;
        if (setup.author) setup.author(s, parts, widgets);
        parts.hud->Wire(widgets);
    }
};

}  // namespace matchtest
