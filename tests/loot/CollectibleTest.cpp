// Loot on the ground: the one-second take, boxes, drinks, chests, the landing rule, and the
// combatants' reach and the match's registries that they go through.
#include <gtest/gtest.h>

#include "loot/Collectible.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObjects.h"
#include "tests/match/MatchFixture.h"
#include "weapons/Weapon.h"

namespace matchtest {
namespace {

using game::Collectible;
using game::Weapon;

// MakeItem turns the kind into flags on the item. Box sets none of them, Chest sets IsChest, and
// the two drinks set NotAmmo and differ from each other in IsShield alone.
enum class Kind { Box, Shield, Health, Chest };

// An item as a template would author it: a progress panel with its image, and a take effect.
Collectible& MakeItem(Scene& s, Kind kind, Vector3 at, int whichAmmo = 1) {
    // The item starts at the next step of the match, so a test can still change its fields or add
    // components after this returns.
    GameObject& go = s.CreateObject("Item");
    go.transform().SetPosition(at);
    Collectible& c = go.AddComponent<Collectible>();
    c.IsChest = kind == Kind::Chest;
    c.NotAmmo = kind == Kind::Shield || kind == Kind::Health;
    c.IsShield = kind == Kind::Shield;
    c.HowMuchHealth = 50.0f;
    c.WhichAmmo = whichAmmo;
    GameObject& canvas = s.CreateObject("Canvas", &go.transform());
    c.TheCanvas = canvas;
    c.LoadTakeImg = canvas.AddComponent<eng::Image>();
    GameObject& effect = s.CreateObject("TakeEffect", &go.transform());
    c.TakeEffect = effect.AddComponent<eng::ParticleSystem>();
    // The effect starts switched off, so a test that later finds it on knows that the take or the
    // opening did it.
    effect.SetActive(false);
    return c;
}

// Compares by identity: two boxes with equal fields are still different entries.
bool Registered(const std::vector<Ref<Collectible>>& list, const Collectible& c) {
    return std::find(list.begin(), list.end(), &c) != list.end();
}

// Beside a landed combatant, within reach (its origin is a metre above the ground here).
Vector3 Beside(const Player& p, float dx = 0.5f) { return p.transform().position() + Vector3(dx, 0, 0); }

// A landed bot standing where we want it, with the holder for the boxes it takes.
Player& PlaceBot(Match& m, Vector3 at) {
    // Repeated calls give the same first bot, moved again and with one more holder. The tests here
    // call it once per match.
    Player& bot = *m.Bots()[0];
    bot.transform().SetPosition(at);
    GameObject& holder = m.scene().CreateObject("ConsumableHolder", &bot.transform());
    holder.SetActive(false);
    bot.ConsumableHolder = holder;
    // Counts start from zero, so a later count is exactly what the boxes gave. The list needs a
    // slot for each ammo type before a box adds to one.
    bot.Ammo.assign(game::kAmmoTypes, 0);
    return bot;
}

// Puts the human in the same state as PlaceBot does a bot: on the ground, with no ammo and with a
// switched-off holder. A box moved under that holder disappears from the scene without being
// destroyed.
struct LandedMatch : Match {
    LandedMatch() {
        LandEveryone();
        human->Ammo.assign(game::kAmmoTypes, 0);
        GameObject& holder = scene().CreateObject("ConsumableHolder", &human->transform());
        holder.SetActive(false);
        human->ConsumableHolder = holder;
    }
};

TEST(LootRegistries, AddAppendsAndRemoveTakesTheFirstEqualEntry) {
    Match m;
    m.Step();
    LootInPlay& loot = *m.parts.loot;
    Collectible& a = m.scene().CreateObject("A").AddComponent<Collectible>();
    Collectible& b = m.scene().CreateObject("B").AddComponent<Collectible>();
    Collectible& absent = m.scene().CreateObject("C").AddComponent<Collectible>();
    Weapon& w1 = m.scene().CreateObject("W1").AddComponent<Weapon>();
    Weapon& w2 = m.scene().CreateObject("W2").AddComponent<Weapon>();
    Weapon& wAbsent = m.scene().CreateObject("W3").AddComponent<Weapon>();

    using Add = void (LootInPlay::*)(Collectible&);
    struct Case {
        Add add, remove;
        const std::vector<Ref<Collectible>>* list;
    };
    const Case cases[] = {
        {&LootInPlay::AddCollectibleCollection, &LootInPlay::RemoveFromCollectibleCollection, &loot.PickUps()},
        {&LootInPlay::AddChestCollection, &LootInPlay::RemoveFromChestCollection, &loot.Chests()},
    };
    for (const Case& c : cases) {
        // Whatever came into play by itself goes first, the way it would leave play.
        while (!c.list->empty()) (loot.*c.remove)(*c.list->front());
        (loot.*c.add)(a);
        (loot.*c.add)(b);
        (loot.*c.add)(a);
        (loot.*c.remove)(absent);
        EXPECT_EQ(*c.list, (std::vector<Ref<Collectible>>{&a, &b, &a}));
        (loot.*c.remove)(a);
        EXPECT_EQ(*c.list, (std::vector<Ref<Collectible>>{&b, &a}));
        (loot.*c.remove)(b);
        (loot.*c.remove)(b);
        EXPECT_EQ(*c.list, (std::vector<Ref<Collectible>>{&a}));
    }

    while (!loot.Weapons().empty()) loot.RemoveFromWeaponCollection(*loot.Weapons().front());
    loot.AddWeaponCollection(w1);
    loot.AddWeaponCollection(w2);
    loot.AddWeaponCollection(w1);
    loot.RemoveFromWeaponCollection(wAbsent);
    EXPECT_EQ(loot.Weapons(), (std::vector<Ref<Weapon>>{&w1, &w2, &w1}));
    loot.RemoveFromWeaponCollection(w1);
    EXPECT_EQ(loot.Weapons(), (std::vector<Ref<Weapon>>{&w2, &w1}));
}

TEST(LootTake, ABoxIsTakenAfterOneSecondAndOnlyOnce) {
    LandedMatch m;
    Collectible& box = MakeItem(m.scene(), Kind::Box, Beside(*m.human), 2);
    m.Step();
    EXPECT_TRUE(Registered(m.match->PickUpsInPlay(), box));
    EXPECT_EQ(m.human->HitObj, &box.gameObject());
    EXPECT_TRUE(box.TheCanvas->activeSelf());  // the followed combatant sees the progress

    m.Step(27);
    EXPECT_NEAR(box.LoadTakeTime, 28.0f / 30.0f, 1e-4f);
    EXPECT_NEAR(box.LoadTakeImg->fillAmount(), box.LoadTakeTime, 1e-6f);
    EXPECT_EQ(m.human->Ammo[2], 0);

    m.Step(3);
    EXPECT_EQ(m.human->Ammo[2], 10);
    EXPECT_FALSE(box.gameObject().activeInHierarchy());
    EXPECT_EQ(box.transform().parent(), &m.human->ConsumableHolder->transform());
    EXPECT_EQ(m.human->TheAmmos, (std::vector<Ref<Collectible>>{&box}));
    EXPECT_FALSE(Registered(m.match->PickUpsInPlay(), box));

    m.Step(90);  // standing still on the spot gives nothing more
    EXPECT_EQ(m.human->Ammo[2], 10);
    EXPECT_FALSE(m.human->HitObj);
}

TEST(LootTake, ABoxShowsOnTheWeaponBarAtOnce) {
    LandedMatch m;
    eng::Text& count = eng::CreateUiObject(m.scene(), "Ammo").AddComponent<eng::Text>();
    m.widgets.ammoCounts.emplace_back(&count);
    m.parts.hud->Wire(m.widgets);
    Weapon& gun = m.scene().CreateObject("Gun", &m.human->transform()).AddComponent<Weapon>();
    gun.AmmoType = 2;
    m.human->TheWeapons = {&gun};
    m.parts.hud->RefreshWeaponDetails();
    EXPECT_EQ(count.text(), "30/0");
    MakeItem(m.scene(), Kind::Box, Beside(*m.human), 2);
    m.Step(31);
    ASSERT_EQ(m.human->Ammo[2], 10);
    EXPECT_EQ(count.text(), "30/10") << "the take itself refreshes the bar, not the next shot";
}

// Two separate resets are at work. Losing contact clears the progress at once, while the window
// runs from the first touch and is not restarted by leaving and coming back.
TEST(LootTake, LeavingStartsTheTakeAgainAndTheWindowResetsItTwoSecondsAfterTheTouch) {
    LandedMatch m;
    const Vector3 near = Beside(*m.human);
    Collectible& box = MakeItem(m.scene(), Kind::Box, near);
    m.Step(21);  // 0.7 seconds of contact
    EXPECT_NEAR(box.LoadTakeTime, 0.7f, 1e-4f);

    box.transform().SetPosition(near + Vector3(3, 0, 0));
    m.Step();
    EXPECT_FALSE(m.human->HitObj);
    EXPECT_EQ(box.LoadTakeTime, 0.0f);
    EXPECT_EQ(box.LoadTakeImg->fillAmount(), 0.0f);

    // Frames 1 to 21 were contact and frame 22 the loss of it, so this ends at frame 45, which is
    // 1.5 seconds.
    m.Step(23);  // 1.5 seconds after the first touch, back again
    box.transform().SetPosition(near);
    m.Step(15);
    EXPECT_NEAR(box.LoadTakeTime, 0.5f, 1e-4f);
    // Frame 62. The second contact has lasted 17 frames, about 0.57 seconds, so a value below 0.1
    // can only come from the window's reset.
    m.Step(2);  // two seconds after the first touch: the window closes
    EXPECT_LT(box.LoadTakeTime, 0.1f);

    // Frame 88. Without the reset, the contact that began after frame 45 would have completed its
    // second around frame 75 and the ammo would already be here.
    m.Step(26);  // about 2.9 seconds: not yet a second since the reset
    EXPECT_EQ(m.human->Ammo[1], 0);
    m.Step(6);
    EXPECT_EQ(m.human->Ammo[1], 10);
}

TEST(LootTake, DrinksAreDrunkOnlyBelowOneHundred) {
    struct Case {
        Kind kind;
        float before;
        bool drunk;
        float after;
    };
    const Case cases[] = {
        {Kind::Shield, 100, false, 100},
        {Kind::Health, 100, false, 100},
        {Kind::Shield, 80, true, 100},  // 50 more is held to 100
        {Kind::Health, 30, true, 80},
    };
    for (const Case& c : cases) {
        LandedMatch m;
        float& value = c.kind == Kind::Shield ? m.human->Shield : m.human->Health;
        value = c.before;
        Collectible& drink = MakeItem(m.scene(), c.kind, Beside(*m.human));
        GameObject& effect = drink.TakeEffect->gameObject();
        const Ref<GameObject> effectRef = effect;
        m.Step(45);
        EXPECT_FLOAT_EQ(value, c.after);
        EXPECT_EQ(drink.gameObject().activeSelf(), !c.drunk);
        EXPECT_EQ(Registered(m.match->PickUpsInPlay(), drink), !c.drunk);
        EXPECT_EQ(effect.activeSelf(), c.drunk);
        if (c.drunk) {
            EXPECT_EQ(effect.transform().parent(), nullptr);  // it stays where the drink was
            m.Step(95);
            EXPECT_FALSE(effectRef) << "the effect is gone 3 seconds later";
        } else {
            EXPECT_GT(drink.LoadTakeTime, 1.0f);  // past 1, trying every frame
            m.Step(17);
            EXPECT_LT(drink.LoadTakeTime, 0.1f);  // the window reset it at 2 seconds
        }
    }
}

TEST(LootChest, ContentsAreBuiltSwitchedOffAndSwitchedOnAtOpening) {
    LandedMatch m;
    Scene& s = m.scene();
    Template red{"Red", [](GameObject& go) { go.AddComponent<Collectible>().WhichAmmo = 0; }};
    Template blue{"Blue", [](GameObject& go) { go.AddComponent<Collectible>().WhichAmmo = 3; }};
    Collectible& chest = MakeItem(s, Kind::Chest, Beside(*m.human));
    chest.TheObjs = {&red, &blue};
    for (int i = 0; i < 4; ++i) {
        GameObject& point = s.CreateObject("Point", &chest.transform());
        point.transform().SetLocalPosition({4.0f + i, 0, 0});  // out of the human's reach
        chest.SpawnPos.emplace_back(point.transform());
    }
    m.Step();
    ASSERT_EQ(chest.InstantiatedObjs().size(), 4u);
    EXPECT_TRUE(Registered(m.match->ChestsInPlay(), chest));
    for (size_t i = 0; i < 4; ++i) {
        GameObject* item = chest.InstantiatedObjs()[i].Get();
        ASSERT_TRUE(item);
        EXPECT_FALSE(item->activeSelf());
        EXPECT_LT(glm::distance(item->transform().position(), chest.SpawnPos[i]->position()), 1e-4f);
        EXPECT_FALSE(Registered(m.match->PickUpsInPlay(), *item->GetComponent<Collectible>()));
    }
    EXPECT_TRUE(m.match->PickUpsInPlay().empty());

    m.Step(31);
    EXPECT_FALSE(chest.gameObject().activeSelf());
    EXPECT_FALSE(Registered(m.match->ChestsInPlay(), chest));
    EXPECT_TRUE(chest.TakeEffect->gameObject().activeSelf());
    m.Step();  // the contents start, and register as loot
    ASSERT_EQ(m.match->PickUpsInPlay().size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(chest.InstantiatedObjs()[i]->activeSelf());
        EXPECT_EQ(&m.match->PickUpsInPlay()[i]->gameObject(), chest.InstantiatedObjs()[i].Get());
    }
}

TEST(LootChest, EachPointPicksItsOwnTemplate) {
    // Over many chests both templates show up, and a chest may hold one template only.
    LandedMatch m;
    Template red{"Red", [](GameObject& go) { go.AddComponent<Collectible>().WhichAmmo = 0; }};
    Template blue{"Blue", [](GameObject& go) { go.AddComponent<Collectible>().WhichAmmo = 3; }};
    std::vector<Collectible*> chests;
    // Forty chests with four points each give 160 independent picks, enough for the bounds below
    // to hold with a wide margin.
    for (int n = 0; n < 40; ++n) {
        Collectible& chest = MakeItem(m.scene(), Kind::Chest, {40.0f + 4 * n, 0, -40});
        chest.TheObjs = {&red, &blue};
        for (int i = 0; i < 4; ++i) chest.SpawnPos.emplace_back(chest.transform());
        chests.push_back(&chest);
    }
    m.Step();
    // A chest counts as single when its red items number 0 or 4, meaning that all four picks fell
    // on the same template.
    int reds = 0, single = 0;
    for (Collectible* chest : chests) {
        int here = 0;
        for (const Ref<GameObject>& item : chest->InstantiatedObjs())
            here += item->GetComponent<Collectible>()->WhichAmmo == 0;
        reds += here;
        single += here == 0 || here == 4;
    }
    // With even picks about 80 of the 160 are red, with a standard deviation near 6.3, so the
    // limits lie more than four deviations away.
    EXPECT_GT(reds, 50);
    EXPECT_LT(reds, 110);
    // Four even picks agree in one chest out of eight, so about five such chests are expected. A
    // rule that forced a mix within each chest would give none.
    EXPECT_GE(single, 1);
}

TEST(LootCarried, ABoxComesBackWhereItsCarrierFellAndCanBeTakenAgain) {
    LandedMatch m;
    Player& bot = PlaceBot(m, {20, 1, 20});
    Collectible& box = MakeItem(m.scene(), Kind::Box, {20.5f, 1, 20}, 4);
    for (int i = 0; i < 90 && bot.Ammo[4] == 0; ++i) m.Step();  // its next look, then a second
    ASSERT_EQ(bot.Ammo[4], 10);
    EXPECT_FALSE(box.gameObject().activeInHierarchy());

    // It walks on with the box and is eliminated elsewhere.
    bot.transform().SetPosition({-30, 1, 10});
    m.Step();
    Match::Hit(bot, m.human, 100);
    ASSERT_TRUE(bot.IsDead);
    EXPECT_TRUE(box.gameObject().activeInHierarchy());
    EXPECT_TRUE(Registered(m.match->PickUpsInPlay(), box));
    EXPECT_LT(glm::distance(box.transform().position(), bot.transform().position()), 1.5f);
    EXPECT_EQ(box.HowMany, 10);
    EXPECT_FALSE(box.TheCanvas->activeSelf());

    m.human->transform().SetPosition(box.transform().position() + Vector3(0.3f, 0, 0));
    m.Step(15);
    EXPECT_EQ(m.human->HitObj, &box.gameObject());
    EXPECT_EQ(m.human->Ammo[4], 0) << "a new take starts from 0";
    m.Step(20);
    EXPECT_EQ(m.human->Ammo[4], 10);
}

TEST(LootLanding, FirstContactAboveOneUnitRemovesOtherwiseSetsHeightZero) {
    struct Case {
        float top;
        bool removed;
    };
    for (const Case c : {Case{1.5f, true}, Case{0.5f, false}}) {
        LandedMatch m;
        Scene& s = m.scene();
        GameObject& ledge = s.CreateObject("Ledge");
        ledge.transform().SetPosition({60, c.top - 0.5f, -60});
        ledge.AddComponent<eng::BoxCollider>().size = {4, 1, 4};
        Collectible& drink = MakeItem(s, Kind::Shield, {60, c.top + 2, -60});
        drink.gameObject().AddComponent<eng::BoxCollider>();
        drink.GetComponent<eng::BoxCollider>()->center = {0, 0.25f, 0};
        drink.GetComponent<eng::BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
        drink.gameObject().AddComponent<eng::Rigidbody>();
        m.Step(60);
        EXPECT_EQ(drink.gameObject().activeSelf(), !c.removed) << c.top;
        EXPECT_EQ(Registered(m.match->PickUpsInPlay(), drink), !c.removed) << c.top;
        EXPECT_FALSE(drink.GetComponent<eng::Rigidbody>()) << "the body goes at the first contact";
        if (!c.removed) {
            const Vector3 at = drink.transform().position();
            EXPECT_FLOAT_EQ(at.y, 0.0f);
            EXPECT_NEAR(at.x, 60.0f, 0.05f);
            EXPECT_NEAR(at.z, -60.0f, 0.05f);
        }
    }
}

TEST(LootReach, APickUpWinsOverAWeaponAndAWeaponOverAChest) {
    struct Case {
        bool chest, weapon, lyingLook, pickUp;
        const char* expected;
    };
    const Case cases[] = {
        {true, false, false, false, "Chest"},
        {true, true, true, false, "Weapon"},
        {true, true, false, false, "Chest"},  // a weapon without its lying look is held, not loot
        {true, true, true, true, "PickUp"},
        {false, false, false, false, nullptr},
    };
    for (const Case& c : cases) {
        LandedMatch m;
        Scene& s = m.scene();
        // Out of reach, and ahead of the rest in its list.
        MakeItem(s, Kind::Box, Beside(*m.human, 1.6f)).gameObject().name = "Far";
        if (c.chest) MakeItem(s, Kind::Chest, Beside(*m.human, 0.4f)).gameObject().name = "Chest";
        if (c.weapon) {
            GameObject& go = s.CreateObject("Weapon");
            go.transform().SetPosition(Beside(*m.human, -0.4f));
            Weapon& w = go.AddComponent<Weapon>();
            GameObject& look = s.CreateObject("NotTaken", &go.transform());
            look.SetActive(c.lyingLook);
            w.NotTaken = look;
            m.parts.loot->AddWeaponCollection(w);
        }
        if (c.pickUp) {
            MakeItem(s, Kind::Box, Beside(*m.human, 0.8f)).gameObject().name = "PickUp";
            MakeItem(s, Kind::Box, Beside(*m.human, 0.1f)).gameObject().name = "Later";  // first in reach wins
        }
        m.Step();
        if (c.expected) {
            ASSERT_TRUE(m.human->HitObj);
            EXPECT_EQ(m.human->HitObj->name, c.expected);
        } else {
            EXPECT_FALSE(m.human->HitObj);
        }
    }
}

TEST(LootReach, BotsLookOnceASecondButLetGoAtOnce) {
    LandedMatch m;
    Player& bot = PlaceBot(m, {20, 1, 20});
    bot.Health = 100;
    // An item that is never used up keeps the bot's HitObj set, so a later change can only come
    // from reach.
    Collectible& first = MakeItem(m.scene(), Kind::Health, {20.5f, 1, 20});  // full health: never drunk
    int frames = 0;
    // Stops on the very frame of a look, which gives the counts below a known start. Forty frames
    // cover one full interval of 30.
    while (!bot.HitObj && frames < 40) {
        m.Step();
        ++frames;
    }
    ASSERT_EQ(bot.HitObj, &first.gameObject());

    // Just after a scan: the item leaves and another arrives.
    first.transform().SetPosition({30, 1, 20});
    Collectible& second = MakeItem(m.scene(), Kind::Health, {20, 1, 20.5f});
    m.Step();
    EXPECT_FALSE(bot.HitObj) << "out of reach is let go in any frame";
    // 28 frames after the look, still short of a second, although the second item has been within
    // reach since the first of them.
    m.Step(27);
    EXPECT_FALSE(bot.HitObj) << "the next look is a second after the last";
    // 31 frames after the look, so the next one has taken place.
    m.Step(3);
    EXPECT_EQ(bot.HitObj, &second.gameObject());
}

}  // namespace
}  // namespace matchtest
