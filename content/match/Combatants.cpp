#include "content/match/Combatants.h"

#include <string>

#include "weapons/AmmoTypes.h"
#include "combatants/Player.h"
#include "content/animation/HumanoidSkeleton.h"
#include "content/models/CharacterLooks.h"
#include "content/models/HumanoidRig.h"
#include "content/models/ModelVisuals.h"
#include "content/models/PodLooks.h"
#include "content/models/PodRig.h"
#include "content/models/ZombieLooks.h"
#include "content/shop/ShopPictures.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Cloth.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "presentation/Blink.h"
#include "presentation/IKControl.h"
#include "presentation/LandPod.h"
#include "presentation/Model.h"
#include "presentation/Models.h"
#include "presentation/TheCloth.h"

namespace content {

using namespace eng;

namespace {

GameObject& Child(GameObject& parent, const char* name, Vector3 at = Vector3{0.0f}) {
    GameObject& go = parent.scene().CreateObject(name, &parent.transform());
    go.transform().SetLocalPosition(at);
    return go;
}

ParticleSystem& Particles(GameObject& parent, const char* name, Vector3 at, const ParticleSettings& settings) {
    return Child(parent, name, at).AddComponent<ParticleSystem>(settings);
}

// Dust and sparks end at under a third of the size they start at.
constexpr float kShrink = 0.3f;

// A short puff of sparks in one colour, played by a drink.
ParticleSystem& Burst(GameObject& parent, const char* name, Color color) {
    return Particles(parent, name, {0, 1, 0},
                     {.playOnAwake = false, .looping = false, .duration = 0.6f, .rateOverTime = 60, .startSpeed = 2.0f,
                      .coneAngle = 80, .startSize = 0.25f, .endSize = 0.25f * kShrink, .startColor = color,
                      .endColor = {color.r, color.g, color.b, 0.0f}});
}

// Lids shut by tipping each eye forward about its middle, a little short of flat.
constexpr Vector3 kEyeShut{85.0f, 0.0f, 0.0f};

// Blinking on a character's eyes, from an object of its own on the head (a match switches that
// object off for everyone but the human).
game::Blink* GiveBlink(GameObject& model) {
    Transform* head = model.transform().Find(HumanoidBonePath(static_cast<int>(HumanBodyBones::Head)));
    if (!head) return nullptr;
    std::vector<Transform*> eyes;
    for (int i = 0; i < head->childCount(); ++i)
        if (Transform& c = head->GetChild(i); c.gameObject().name == "Eye") eyes.push_back(&c);
    if (eyes.size() != 2) return nullptr;
    game::Blink& blink = Child(head->gameObject(), "Blink").AddComponent<game::Blink>();
    for (size_t i = 0; i < 2; ++i) {
        blink.Eye[i] = *eyes[i];
        blink.EyeClosed[i] = kEyeShut;
    }
    return &blink;
}

}  // namespace

game::Models& BuildModelSet(GameObject& root, ModelLibrary& library) {
    GameObject& set = Child(root, "Models");
    game::Models& models = set.AddComponent<game::Models>();
    const RigVisuals visuals = library.Visuals();
    int i = 0;
    for (const CharacterLook& look : CharacterLooks()) {
        GameObject& m = Child(set, look.body.name);
        Animator& anim = BuildCharacterRig(m, look, visuals);
        anim.bonesOnlyShow = true;  // the gun hangs on the combatant, not on a hand
        game::Model& model = m.AddComponent<game::Model>();
        model.Price = look.price;
        game::IKControl& rig = m.AddComponent<game::IKControl>();
        rig.Rot = look.Rot;
        GiveBlink(m);
        std::vector<Cloth*> cloths;
        m.GetComponentsInChildren(cloths, true);
        for (Cloth* c : cloths) {
            rig.TheClothes.emplace_back(c);
            c->gameObject().AddComponent<game::TheCloth>();
        }
        anim.AddEventListener("FootStep", model, [&model] { model.FootStep(); });
        anim.AddEventListener("Thud", rig, [&rig] { rig.Thud(); });
        models.CharModels.emplace_back(m);
        models.Prices.push_back(look.price);
        m.SetActive(i++ == 0);
    }
    for (const HumanoidLook& look : ZombieLooks()) {
        GameObject& z = Child(set, look.name);
        BuildZombieRig(z, look, visuals);
        models.ZombieModels.emplace_back(z);
        z.SetActive(false);
    }
    return models;
}

GameObject& BuildPod(GameObject& root, ModelLibrary& library) {
    GameObject& podRoot = Child(root, "LandPod");
    game::LandPod& pod = podRoot.AddComponent<game::LandPod>();
    const RigVisuals visuals = library.Visuals();
    int i = 0;
    for (const PodLook& look : PodLooks()) {
        GameObject& p = Child(podRoot, look.name);
        BuildPodRig(p, look, visuals);
        pod.ThePods.emplace_back(p);
        p.SetActive(i++ == 0);
    }
    // Fire under the pod on the way down, dust when it lands, a cloud layer the human falls
    // through.
    ParticleSystem& fall = Particles(podRoot, "FallParticles", {0, -0.4f, 0},
                                     {.rateOverTime = 60, .startSpeed = 6, .coneAngle = 12, .startSize = 0.9f,
                                      .endSize = 0.9f * kShrink, .startColor = {1.0f, 0.75f, 0.3f, 1.0f},
                                      .endColor = {0.9f, 0.2f, 0.05f, 0.0f}, .additive = true});
    fall.transform().SetLocalRotation(Euler(90, 0, 0));
    fall.gameObject().SetActive(false);
    pod.FallParticles = fall.gameObject();
    ParticleSystem& land = Particles(podRoot, "LandParticles", {0, 0.2f, 0},
                                     {.looping = false, .duration = 0.4f, .rateOverTime = 120, .startSpeed = 5,
                                      .coneAngle = 85, .startSize = 1.4f, .endSize = 1.4f * kShrink,
                                      .startColor = {0.85f, 0.8f, 0.7f, 0.9f}, .endColor = {0.8f, 0.75f, 0.65f, 0.0f}});
    land.transform().SetLocalRotation(Euler(-90, 0, 0));
    land.gameObject().SetActive(false);
    pod.LandParticles = land.gameObject();
    ParticleSystem& clouds = Particles(podRoot, "Clouds", {0, -25, 0},
                                       {.rateOverTime = 12, .startLifetime = 5.0f, .startSpeed = 0.5f, .coneAngle = 90,
                                        .shapeRadius = 35.0f, .startSize = 12.0f, .endSize = 12.0f * kShrink,
                                        .startColor = {1, 1, 1, 0.55f}, .endColor = {1, 1, 1, 0.0f}, .maxParticles = 60});
    clouds.gameObject().SetActive(false);
    pod.Clouds = clouds.gameObject();
    return podRoot;
}

game::BotBrain& GiveBrain(game::Player& p) {
    GameObject& root = p.gameObject();
    game::BotBrain& brain = p.AddBrain();
    // The agent is an object of its own: the combatant puts it where it stands every frame and
    // turns toward its heading, so it must not ride on the combatant. It turns briskly; the
    // body's own turn toward it smooths the walk.
    GameObject& agentObject = root.scene().CreateObject(root.name + "Agent");
    NavMeshAgent& agent = agentObject.AddComponent<NavMeshAgent>();
    agent.angularSpeed = kBotAgentTurn;
    agentObject.SetActive(false);
    Transform& agentPoint = Child(root, "AgentPoint").transform();
    // Two metres ahead: a bot beyond its fighting distance closes in along it, a bot too close
    // backs off, and seen from the target's sides the same offset makes it strafe.
    Transform& runGuide = Child(root, "AgentRunGuide", {0.0f, 0.0f, 2.0f}).transform();
    brain.UseAgent(agent, agentPoint, runGuide);
    brain.SetLookAroundInterval(kBotCheckRate);
    return brain;
}

game::Player& BuildCombatant(GameObject& root, ModelLibrary& library, bool npc) {
    Scene& scene = root.scene();
    root.tag = "Player";
    root.layer = kCombatantLayer;
    CharacterController& mover = root.AddComponent<CharacterController>();
    mover.height = 1.9f;
    mover.radius = 0.45f;
    mover.center = {0.0f, 0.95f, 0.0f};

    game::Player& p = game::Player::AddTo(root);
    // The human's control comes with the human; a bot gets its brain below.
    game::HumanControl* control = npc ? nullptr : &p.AddHumanControl();
    game::Models& looks = BuildModelSet(root, library);
    p.SetModels(looks);
    GameObject& pod = BuildPod(root, library);
    p.locomotion().SetPod(pod);
    GiveShopPictures(scene.engine(), looks, *pod.GetComponent<game::LandPod>());
    game::WeaponSlots& slots = p.slots();
    slots.SetHand(Child(root, "WeaponHolder", {0.28f, 1.15f, 0.45f}).transform());
    GameObject& holder = Child(root, "ConsumableHolder", {0.0f, 1.0f, 0.0f});
    holder.SetActive(false);
    slots.SetBoxHolder(holder);
    slots.MakeSlots(kWeaponSlots);
    slots.StockAmmo({kStartingAmmo.begin(), kStartingAmmo.end()});
    // Room for the boxes it may carry, so a take does not grow the list mid-match.
    slots.MakeRoomForBoxes(32);
    if (control) control->SetAutoAimLook(Child(root, "AutoAimLook", {0.0f, 1.2f, 0.0f}).transform());

    ParticleSystem& shieldDrink = Burst(root, "ShieldRegenerate", {0.3f, 0.7f, 1.0f, 1.0f});
    p.vitals().SetDrinkEffects(shieldDrink, Burst(root, "HealthRegenerate", {0.4f, 1.0f, 0.4f, 1.0f}));
    // Awake (and its particles' room made) now, idle until the fall's thud plays it: woken
    // only then, a falling body's dust was an allocation just after every elimination.
    ParticleSystem& thud = Particles(root, "ThudParticles", {0, 0.1f, 0},
                                     {.playOnAwake = false, .looping = false, .duration = 0.3f, .rateOverTime = 60,
                                      .startSpeed = 2.5f, .coneAngle = 85, .startSize = 0.8f, .endSize = 0.8f * kShrink,
                                      .startColor = {0.8f, 0.75f, 0.65f, 0.9f}, .endColor = {0.8f, 0.75f, 0.65f, 0.0f}});
    thud.transform().SetLocalRotation(Euler(-90, 0, 0));
    p.locomotion().SetThudDust(thud.gameObject());

    if (npc) {
        GiveBrain(p);
    } else {
        // The camera is close on the human all match: its eyes keep blinking.
        std::vector<game::Blink*> blinks;
        root.GetComponentsInChildren(blinks, true);
        for (game::Blink* b : blinks) b->SpecialCase = true;
        ParticleSystem& steps =
            Particles(root, "Footsteps", {0, 0.05f, -0.2f},
                      {.playOnAwake = false, .rateOverTime = 14, .startSpeed = 0.8f, .coneAngle = 60, .startSize = 0.35f,
                       .endSize = 0.35f * kShrink, .startColor = {0.85f, 0.8f, 0.7f, 0.7f},
                       .endColor = {0.85f, 0.8f, 0.7f, 0.0f}});
        steps.transform().SetLocalRotation(Euler(-90, 0, 0));
        p.locomotion().SetFootsteps(steps);
        control->SetMouseLook(scene.CreateObject("MouseLook").transform());
        GameObject& guide = Child(root, "RayGuide", {0.0f, 1.2f, 0.0f});
        LineRenderer& line = guide.AddComponent<LineRenderer>();
        line.useWorldSpace = false;
        line.SetPositionCount(2);
        line.SetPosition(0, {0.3f, 0.0f, 0.6f});
        line.SetPosition(1, {0.3f, 0.0f, 14.0f});
        line.startWidth = 0.06f;
        line.endWidth = 0.02f;
        line.startColor = {1.0f, 0.3f, 0.2f, 0.8f};
        line.endColor = {1.0f, 0.3f, 0.2f, 0.0f};
        guide.SetActive(false);
        control->SetAimLine(guide);
    }
    return p;
}

Template BotTemplate(ModelLibrary& models) {
    return Template{"Bot", [&models](GameObject& root) { BuildCombatant(root, models, true); }};
}

}  // namespace content
