// A fight driven by scripted input, headless: the human takes a rifle lying at its feet, shoots
// two bots standing in front of it, and walks over to take what they drop.
#include <gtest/gtest.h>

#include "content/GameAssets.h"
#include "content/models/ModelVisuals.h"
#include "content/weapons/MatchArmoury.h"
#include "content/weapons/WeaponKinds.h"
#include "content/weapons/WeaponTemplates.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "tests/match/MatchFixture.h"
#include "weapons/Weapon.h"

namespace matchtest {
namespace {

struct Fight {
    content::ModelLibrary models;
    std::vector<Template> weapons;
    eng::Camera* cam = nullptr;
    std::unique_ptr<Match> m;

    Fight() {
        MatchSetup setup;
        setup.maxPlayers = 3;
        setup.author = [this](Scene& s, const MatchParts& match, HudWidgets&) {
            const content::GameAssets& assets = content::InstallGameAssets(s.engine());
            content::AddBulletPool(match.flow->gameObject(), assets);
            weapons = content::WeaponTemplates(models, assets);
            // Straight down over the fight, so screen points map onto the ground.
            GameObject& eye = s.CreateObject("MainCamera");
            eye.tag = "MainCamera";
            eye.transform().SetPositionAndRotation({0, 60, 6}, Euler(90, 0, 0));
            cam = &eye.AddComponent<eng::Camera>();
        };
        m = std::make_unique<Match>(setup);
    }
    Input& input() { return m->t.engine().Service<eng::Input>(); }
    const Template& Kind(const char* name) {
        for (size_t i = 0; i < content::kWeaponKinds.size(); ++i)
            if (std::string_view(content::kWeaponKinds[i].name) == name) return weapons[i];
        throw std::runtime_error("no such weapon");
    }
    void AimAt(Vector3 world) { input().MoveMouse(Vector2(cam->WorldToScreenPoint(world))); }
};

TEST(Fight, TheHumanTakesARifleEliminatesTwoBotsAndCollectsTheirGuns) {
    Fight f;
    Match& m = *f.m;
    m.LandEveryone();
    Player& me = *m.human;
    std::vector<Player*> bots = m.Bots();
    ASSERT_EQ(bots.size(), 2u);
    // The stage: the human at the origin, the bots eight metres ahead, each holding a pistol.
    // (The fixture's capsules stand with their centre on the object, one metre up.)
    auto put = [&](Player& p, Vector3 at) {
        p.GetComponent<eng::CharacterController>()->SetEnabled(false);
        p.transform().SetPosition(at);
        p.GetComponent<eng::CharacterController>()->SetEnabled(true);
    };
    // Targets: they stand and take it.
    for (Player* bot : bots) bot->StandStill = true;
    for (Player* p : {&me, bots[0], bots[1]}) {
        p->TheWeapons.resize(4);
        p->Ammo.assign(game::kAmmoTypes, 0);
    }
    GameObject& myHand = m.scene().CreateObject("Hand", &me.transform());
    myHand.transform().SetLocalPosition({0.3f, 0.2f, 0.4f});
    me.WeaponHolder = myHand.transform();
    me.MouseLook = m.scene().CreateObject("MouseLook").transform();
    put(me, {0, 1.0f, 0});
    put(*bots[0], {-2, 1.0f, 8});
    put(*bots[1], {2, 1.0f, 8});
    for (Player* bot : bots) {
        // Clear of everyone until it is handed over, so it does not land on a head.
        GameObject& pistol = m.scene().Instantiate(f.Kind("Pistol"), bot->transform().position() + Vector3(0, 0, 4),
                                                   Quaternion{1, 0, 0, 0});
        GameObject& hand = m.scene().CreateObject("Hand", &bot->transform());
        hand.transform().SetLocalPosition({0.3f, 0.2f, 0.4f});
        bot->WeaponHolder = hand.transform();
        m.Step();
        pistol.GetComponent<Weapon>()->Engage(hand.transform());
    }
    m.scene().Instantiate(f.Kind("Assault rifle"), {0, 0.5f, 0.8f}, Quaternion{1, 0, 0, 0});
    me.Ammo[content::kAmmoMedium] = 90;

    // A second and a little in reach takes the rifle.
    m.Step(45);
    Weapon* rifle = me.ActiveSlot();
    ASSERT_TRUE(rifle);
    EXPECT_EQ(rifle->AmmoType, content::kAmmoMedium);

    // Aim at each bot in turn and hold the fire button until it falls.
    for (Player* bot : bots) {
        f.AimAt(bot->transform().position() + Vector3(0, 1, 0));
        f.input().PressMouseButton(0);
        for (int i = 0; i < 30 * 20 && !bot->IsDead; ++i) m.Step();
        f.input().ReleaseMouseButton(0);
        EXPECT_TRUE(bot->IsDead);
        EXPECT_EQ(bot->KillerName, me.name());
    }
    EXPECT_EQ(me.Eliminated, 2);
    EXPECT_TRUE(m.match->Over());

    // Their pistols lie where they fell: walk over with the keys and stand by each in turn.
    const eng::KeyCode keys[] = {eng::KeyCode::W, eng::KeyCode::S, eng::KeyCode::A, eng::KeyCode::D};
    for (int i = 0; i < 30 * 12; ++i) {
        const Weapon* target = nullptr;
        for (const Ref<Weapon>& w : m.match->WeaponsInPlay())
            if (w && !w->Engaged) target = w.Get();
        for (eng::KeyCode k : keys) f.input().ReleaseKey(k);
        if (!target) break;
        const Vector3 d = target->transform().position() - me.transform().position();
        if (d.z > 0.3f) f.input().PressKey(eng::KeyCode::W);
        if (d.z < -0.3f) f.input().PressKey(eng::KeyCode::S);
        if (d.x < -0.3f) f.input().PressKey(eng::KeyCode::A);
        if (d.x > 0.3f) f.input().PressKey(eng::KeyCode::D);
        m.Step();
    }
    for (eng::KeyCode k : keys) f.input().ReleaseKey(k);
    int pistols = 0;
    for (const Ref<Weapon>& w : me.TheWeapons) pistols += w && w->AmmoType == content::kAmmoLight ? 1 : 0;
    EXPECT_EQ(pistols, 2);
}

TEST(Fight, EachDrinkBringsItsExtraUsesOnceToACounterOfItsOwn) {
    Fight f;
    Match& m = *f.m;
    m.LandEveryone();
    Player& me = *m.human;
    me.TheWeapons.resize(4);
    me.Ammo.assign(game::kAmmoTypes, 0);
    GameObject& hand = m.scene().CreateObject("Hand", &me.transform());
    me.WeaponHolder = hand.transform();
    struct Taken {
        Weapon* w;
        int type, magazine, extra;
    };
    auto take = [&](const char* kind) {
        GameObject& go = m.scene().Instantiate(f.Kind(kind), me.transform().position(), Quaternion{1, 0, 0, 0});
        m.Step();
        Weapon& w = *go.GetComponent<Weapon>();
        const Taken t{&w, w.AmmoType, w.MaxBullets, w.MaxConsumable};
        w.Engage(hand.transform());
        return t;
    };
    const Taken shield = take("Shield drink");
    const Taken health = take("Health drink");
    ASSERT_GE(shield.type, 0);
    ASSERT_LT(shield.type, game::kAmmoTypes) << "a drink's extra uses need a counter to go to";
    ASSERT_LT(health.type, game::kAmmoTypes);
    EXPECT_NE(shield.type, health.type) << "a shield drink's uses never refill a health drink";
    EXPECT_GT(shield.extra, 0);
    EXPECT_EQ(me.Ammo[shield.type], shield.extra);
    EXPECT_EQ(me.Ammo[health.type], health.extra);
    EXPECT_EQ(shield.w->MaxConsumable, 0);  // granted once per item

    // The shield drink is drunk until its magazine and its extra uses are spent (each empty
    // magazine reloads from the counter), and then it is gone.
    me.ChangeWeapon(0);
    int uses = 0;
    for (int i = 0; i < 30 * 30 && me.TheWeapons[0] == shield.w; ++i) {
        me.Shield = 0;
        me.Shoot();
        uses += me.Shield > 0 ? 1 : 0;
        m.Step();
    }
    EXPECT_FALSE(me.TheWeapons[0]);
    EXPECT_EQ(uses, shield.magazine + shield.extra);
    EXPECT_EQ(me.Ammo[shield.type], 0);
    EXPECT_EQ(me.Ammo[health.type], health.extra);
}

}  // namespace
}  // namespace matchtest
