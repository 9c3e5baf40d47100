#pragma once
// A firing range on the small test match: the pool on the controller with lean templates
// (a trigger sphere that flies, impacts that remember their reuse time, a blood impact with a
// number, a blast), barrels, walls and a Fire helper that launches a shot the way a weapon
// does. The combatants stand still: the match is started, everyone lands, then the match
// goes back to its lobby, which advances nobody.
#include <string>

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/match/MatchFixture.h"
#include "weapons/Bullet.h"
#include "weapons/BulletPool.h"
#include "weapons/Explosion.h"
#include "weapons/Impact.h"
#include "weapons/ImpactText.h"
#include "weapons/ExplosiveBarrel.h"

namespace weapontest {

using namespace game;

inline Template ExplosionTemplate() {
    return {"Explosion", [](GameObject& go) {
                go.AddComponent<Explosion>();
                GameObject& burn = go.scene().CreateObject("Burn", &go.transform());
                go.GetComponent<Explosion>()->BurnParticle = burn;
            }};
}

inline Template ShotTemplate() {
    return {"Shot", [](GameObject& go) {
                auto& body = go.AddComponent<eng::Rigidbody>();
                body.mass = 0.02f;
                body.useGravity = false;
                auto& c = go.AddComponent<eng::SphereCollider>();
                c.radius = 0.05f;
                c.isTrigger = true;
                Bullet& b = go.AddComponent<Bullet>();
                b.TheTrail = go.AddComponent<eng::TrailRenderer>();
                b.BulletObj = go.scene().CreateObject("BulletLook", &go.transform());
                b.ProjectileObj = go.scene().CreateObject("RocketLook", &go.transform());
                b.Explosion = ExplosionTemplate();
            }};
}

inline Template CaseTemplate() {
    return {"Case", [](GameObject& go) {
                go.AddComponent<eng::Rigidbody>().mass = 0.1f;
                go.AddComponent<eng::SphereCollider>().radius = 0.02f;
                Bullet& b = go.AddComponent<Bullet>();
                b.IsBulletCase = true;
                b.BulletObj = go.scene().CreateObject("CaseLook", &go.transform());
                b.ShotgunShell = go.scene().CreateObject("ShellLook", &go.transform());
                b.ProjectileObj = go.scene().CreateObject("RocketLook", &go.transform());
            }};
}

inline Template ImpactTemplate(const char* name) {
    return {name, [](GameObject& go) { go.AddComponent<Impact>(); }};
}

inline Template BloodTemplate() {
    return {"Blood", [](GameObject& go) {
                Impact& i = go.AddComponent<Impact>();
                GameObject& holder = go.scene().CreateObject("TextHolder", &go.transform());
                GameObject& number = go.scene().CreateObject("Number", &holder.transform());
                number.SetActive(false);
                i.TextHolder = holder.transform();
                i.DamageText = number.AddComponent<eng::Text>();
                i.TheImpactText = number.AddComponent<ImpactText>();
            }};
}

struct RangeSetup {
    int maxBullets = 8;
    // Leave an impact kind out to see a pool that has nothing of it to give.
    bool surfaceImpacts = true;
    bool bloodImpacts = true;
};

class Range : public matchtest::Match {
public:
    explicit Range(RangeSetup r = {}) : Match(Setup()) {
        LandEveryone();
        match->BackToLobby();  // everyone stays where the test puts them
        GameObject& controller = match->gameObject();
        pool = &controller.AddComponent<BulletPool>();
        pool->MaxBullets = r.maxBullets;
        pool->BulletPref = ShotTemplate();
        pool->BulletCase = CaseTemplate();
        if (r.surfaceImpacts) {
            pool->MetalImpactPref = ImpactTemplate("Metal");
            pool->ConcreteImpactPref = ImpactTemplate("Concrete");
            pool->DirtImpactPref = ImpactTemplate("Dirt");
        }
        if (r.bloodImpacts) pool->BloodImpactPref = BloodTemplate();
        Step();  // the pool builds before its first frame
        bots = Bots();
        for (Player* b : bots) b->gameObject().tag = "Player";
        human->transform().SetPosition({0, 0, -20});
        for (size_t i = 0; i < bots.size(); ++i) bots[i]->transform().SetPosition({30.0f + 10.0f * i, 0, 40});
    }

    BulletPool* pool = nullptr;
    std::vector<Player*> bots;

    // What a weapon does for one muzzle: take a shot, place it, arm it, push it, credit it.
    // Null when the pool had nothing free.
    Bullet* Fire(Player* shooter, Vector3 from, Vector3 dir, float damage, float decay = 0.0f, bool rocket = false,
                 float force = 100.0f, int ammoType = 0) {
        GameObject* go = pool->GetBullet();
        if (!go) return nullptr;
        go->SetActive(true);
        auto* body = go->GetComponent<eng::Rigidbody>();
        body->SetKinematic(true);
        go->transform().SetPositionAndRotation(from, eng::LookRotation(dir));
        body->SetKinematic(false);
        Bullet* b = go->GetComponent<Bullet>();
        b->BulletEnabled(damage, decay, rocket, force);
        body->AddForce(eng::LookRotation(dir) * eng::kForward * force);
        b->Credit.Shooter = shooter ? &shooter->gameObject() : nullptr;
        b->Credit.AmmoType = ammoType;
        b->Credit.ShooterName = shooter ? shooter->name() : std::string{};
        return b;
    }

    // A static slab across the line of fire, tagged as a surface (or not tagged at all).
    GameObject& Wall(Vector3 at, const std::string& tag) {
        GameObject& w = scene().CreateObject("Wall");
        w.tag = tag;
        w.transform().SetPosition(at);
        w.AddComponent<eng::BoxCollider>().size = {6, 6, 0.3f};
        return w;
    }

    // A barrel: box collider and ExplosiveBarrel with a bar, an intact look and a destroyed look with its
    // own blast.
    ExplosiveBarrel& Barrel(Vector3 at) {
        GameObject& go = scene().CreateObject("Barrel");
        go.tag = "ExplosiveBarrel";
        go.transform().SetPosition(at);
        go.AddComponent<eng::BoxCollider>().size = {1, 1.2f, 1};
        GameObject& intact = scene().CreateObject("Intact", &go.transform());
        GameObject& dead = scene().CreateObject("Dead", &go.transform());
        dead.SetActive(false);
        dead.AddComponent<Explosion>();
        GameObject& canvas = scene().CreateObject("Canvas", &go.transform());
        GameObject& bar = scene().CreateObject("Bar", &canvas.transform());
        bar.SetActive(false);
        eng::Slider& slider = bar.AddComponent<eng::Slider>();
        slider.SetRange(0, 1000);
        slider.SetValue(1000);
        ExplosiveBarrel& o = go.AddComponent<ExplosiveBarrel>();
        o.NotDeadObj = intact;
        o.DeadObj = dead;
        o.TheCanvas = canvas;
        o.HealthSlider = slider;
        return o;
    }

    // Frames until `seconds` of game time have passed.
    void Wait(float seconds) { Step(static_cast<int>(seconds * 30.0f + 0.5f)); }

    static int Active(const std::vector<Ref<GameObject>>& objects) {
        int n = 0;
        for (const Ref<GameObject>& o : objects)
            if (o && o->activeSelf()) ++n;
        return n;
    }

private:
    static matchtest::MatchSetup Setup() {
        matchtest::MatchSetup s;
        s.maxPlayers = 3;
        return s;
    }
};

}  // namespace weapontest
