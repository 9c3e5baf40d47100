// Weapons in a combatant's hands: the take, slots, the gate, reloads, drinks, and the HUD's view.
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObjects.h"
#include "tests/match/MatchFixture.h"
#include "weapons/Weapon.h"

namespace matchtest {
namespace {

// Steps a small match frame by frame to check how weapons are taken, dropped, fired, drunk and
// reloaded, and what the HUD shows of them. Armory lands everyone and gives the human a hand, four
// empty slots and no spare ammunition; a test then lays a weapon in reach with Lying, waits for
// the pickup with Take, and acts through the player or the manager. The tests count 30 frames to a
// second, and calls with no Step between them share one instant.
struct Armory {
    Match m;
    Transform* hand = nullptr;

    Armory() {
        m.LandEveryone();
        hand = &m.scene().CreateObject("Hand", &m.human->transform()).transform();
        hand->SetLocalPosition({0.3f, 1.2f, 0.4f});
        m.human->WeaponHolder = hand;
        m.human->TheWeapons.resize(4);
        m.human->Ammo.assign(game::kAmmoTypes, 0);
    }

    // A weapon lying on the ground in front of the human.
    Weapon& Lying(int muzzles = 1, int magazine = 30, int ammoType = 1) {
        GameObject& go = m.scene().CreateObject("Gun");
        go.transform().SetPosition(m.human->transform().position() + Vector3(0, 0, 1));
        Weapon& w = go.AddComponent<Weapon>();
        w.MaxBullets = w.Bullets = magazine;
        w.AmmoType = ammoType;
        GameObject& taken = m.scene().CreateObject("Taken", &go.transform());
        taken.SetActive(false);
        w.Taken = taken;
        w.NotTaken = m.scene().CreateObject("NotTaken", &go.transform());
        for (int i = 0; i < muzzles; ++i) w.Muzzle.emplace_back(m.scene().CreateObject("Muzzle", &go.transform()).transform());
        m.Step();  // Start: it registers
        return w;
    }
    // The world-space ring that shows the human's take of `w`, switched off as built.
    GameObject& Ring(Weapon& w) {
        GameObject& ring = m.scene().CreateObject("TakeCanvas", &w.transform());
        ring.SetActive(false);
        w.TheCanvas = ring;
        w.LoadTakeImg = ring.AddComponent<eng::Image>();
        return ring;
    }
    // The human stands within reach: its own look for loot takes it.
    void Take(Weapon& w) {
        // The cap of 200 frames, about 6.7 seconds, covers a three-second cooldown plus the
        // one-second take. Running out is not reported here, so a test that depends on the take
        // has to check Engaged or the slot itself.
        for (int i = 0; i < 200 && !w.Engaged; ++i) m.Step();
    }
};

TEST(Weapon, ATakeNeedsOneSecondAndFillsTheFirstEmptySlot) {
    Armory a;
    Weapon& w = a.Lying();
    EXPECT_EQ(a.m.match->WeaponsInPlay().size(), 1u);
    int frames = 0;
    for (; frames < 60 && !w.Engaged; ++frames) a.m.Step();
    EXPECT_TRUE(w.Engaged);
    EXPECT_NEAR(frames / 30.0f, 1.0f, 0.07f);
    EXPECT_EQ(a.m.human->TheWeapons[0], &w);
    EXPECT_EQ(w.transform().parent(), a.hand);
    EXPECT_TRUE(w.Taken->activeSelf());
    EXPECT_FALSE(w.NotTaken->activeSelf());
}

TEST(Weapon, TheTakeRingBelongsToTheLyingWeaponAndGoesWithTheTake) {
    Armory a;
    Weapon& w = a.Lying();
    GameObject& ring = a.Ring(w);
    a.m.Step(15);
    EXPECT_TRUE(ring.activeSelf());  // the human sees the take fill
    EXPECT_GT(w.LoadTakeImg->fillAmount(), 0.4f);
    a.Take(w);
    EXPECT_FALSE(ring.activeSelf()) << "a held gun shows no take ring";
    EXPECT_EQ(w.LoadTakeImg->fillAmount(), 0.0f);
    a.m.Step(90);  // the take's own hiding has long run
    EXPECT_FALSE(ring.activeSelf());
}

TEST(Weapon, ADroppedWeaponCoolsDownForThreeSeconds) {
    Armory a;
    Weapon& w = a.Lying();
    a.Take(w);
    a.m.human->RemoveWeapon(0);
    EXPECT_FALSE(w.Engaged);
    EXPECT_EQ(w.transform().position().y, 0.0f);  // on the ground below the hand
    a.m.Step(60);  // two seconds in reach
    EXPECT_EQ(w.LoadTakeTime, 0.0f);
    a.Take(w);
    EXPECT_TRUE(w.Engaged);
}

TEST(Weapon, ATakeRingShownDuringTheCooldownHidesOnceTheTakerWalksOff) {
    Armory a;
    Weapon& w = a.Lying();
    GameObject& ring = a.Ring(w);
    a.Take(w);
    a.m.Step(90);  // carried a while: the take's own hiding has run
    a.m.human->RemoveWeapon(0);
    a.m.Step(15);  // half a second at the dropped gun, still cooling down
    EXPECT_TRUE(ring.activeSelf());
    a.m.human->transform().SetPosition(a.m.human->transform().position() + Vector3(20, 0, 0));
    // Four seconds outlast what is left of the cooldown, so the check also covers the time when a
    // take could start if the human were still in reach.
    a.m.Step(120);
    EXPECT_EQ(w.LoadTakeTime, 0.0f);
    EXPECT_FALSE(ring.activeSelf()) << "nobody is taking it: the ring does not stay for good";
}

TEST(Weapon, WithEverySlotFullTheActiveWeaponIsDropped) {
    Armory a;
    std::vector<Weapon*> held;
    for (int i = 0; i < 4; ++i) {
        held.push_back(&a.Lying());
        a.Take(*held.back());
    }
    // Slot 2 is neither the first slot nor the last one filled, so the checks below can tell
    // dropping the active weapon from dropping either of those.
    a.m.human->ChangeWeapon(2);
    Weapon& fifth = a.Lying();
    a.Take(fifth);
    EXPECT_EQ(a.m.human->TheWeapons[2], &fifth);
    EXPECT_FALSE(held[2]->Engaged);
    EXPECT_EQ(held[2]->transform().position().y, 0.0f);
    EXPECT_EQ(a.m.human->ActiveWeapon, 2);
}

TEST(Weapon, ReloadTakesWhatIsLeftAndLosesTheRest) {
    struct Case {
        int spare, bullets, left;
    };
    // With a magazine of 30 and 5 rounds still in it, 12 spare rounds give 12 and not 17, and 45
    // spare give 30 and leave 15 and not 20: the 5 old rounds are neither added nor returned.
    for (Case c : {Case{12, 12, 0}, Case{45, 30, 15}}) {
        Armory a;
        Weapon& w = a.Lying();
        a.Take(w);
        w.Bullets = 5;
        a.m.human->Ammo[1] = c.spare;
        w.Reload();
        EXPECT_EQ(w.Bullets, c.bullets);
        EXPECT_EQ(a.m.human->Ammo[1], c.left);
    }
}

TEST(Weapon, TheGateFiresOncePerFrameAndClicksOncePerFireRate) {
    Armory a;
    Weapon& w = a.Lying(3, 2);  // three muzzles, two rounds left
    a.Take(w);
    a.m.human->Shoot();
    a.m.human->Shoot();
    // Two rounds less three muzzles is -1, so the count may go below zero; a second volley in the
    // same instant would have made it -4.
    EXPECT_EQ(w.Bullets, -1);  // one round a muzzle, once
    const float next = w.timestamp;
    a.m.human->Shoot();
    EXPECT_EQ(w.timestamp, next);  // the empty click waits for the fire rate too
    // Six frames are 0.2 seconds, enough for the fire rate to pass, so this empty click is
    // accepted and moves the timestamp on.
    a.m.Step(6);
    a.m.human->Shoot();
    EXPECT_GT(w.timestamp, next);
}

TEST(Weapon, DrinksAtAHundredAreKeptByTheHumanAndDroppedByABot) {
    Armory a;
    Weapon& drink = a.Lying(0, 2, 5);
    drink.Consumable = true;
    drink.IsShield = true;
    drink.Damage = 50;
    a.Take(drink);
    a.m.human->Shield = 100;
    a.m.human->Shoot();
    EXPECT_EQ(a.m.human->TheWeapons[0], &drink);
    EXPECT_EQ(drink.Bullets, 2);
    a.m.human->Shield = 40;
    // Lets the gate open again before the next sip, which then adds Damage to the shield: 40 + 50
    // = 90.
    a.m.Step(10);
    a.m.human->Shoot();
    EXPECT_FLOAT_EQ(a.m.human->Shield, 90);
    EXPECT_EQ(drink.Bullets, 1);

    Player& bot = *a.m.Bots()[0];
    bot.TheWeapons.resize(4);
    bot.Ammo.assign(game::kAmmoTypes, 0);
    drink.transform().SetParent(&bot.transform(), false);
    // The drink changes hands without a take, so the human's slot is emptied first and only one
    // combatant holds it. The timestamp is cleared below because the human sipped at this same
    // instant, which would keep the gate shut for the bot.
    a.m.human->TheWeapons[0].Reset();
    bot.TheWeapons[0] = &drink;
    bot.Shield = 100;
    drink.timestamp = 0;
    bot.Shoot();
    EXPECT_FALSE(bot.TheWeapons[0]);  // dropped
    EXPECT_FALSE(drink.Engaged);
}

TEST(CombatHud, ShowsTheFollowedCombatantsWeaponsAndBars) {
    Armory a;
    HudWidgets& widgets = a.m.widgets;
    MatchHud& hud = *a.m.parts.hud;
    for (int i = 0; i < 4; ++i) {
        GameObject& slot = eng::CreateUiObject(a.m.scene(), "Slot");
        widgets.slotButtons.emplace_back(&slot.AddComponent<eng::Button>());
        widgets.slotIcons.emplace_back(&slot.AddComponent<eng::Image>());
        widgets.ammoCounts.emplace_back(&eng::CreateUiObject(a.m.scene(), "Ammo").AddComponent<eng::Text>());
        widgets.reloadFills.emplace_back(&eng::CreateUiObject(a.m.scene(), "Reload").AddComponent<eng::Image>());
        widgets.dropButtons.emplace_back(&a.m.scene().CreateObject("Drop"));
    }
    GameObject& shield = eng::CreateUiObject(a.m.scene(), "Shield");
    widgets.shield = &shield.AddComponent<eng::Slider>();
    widgets.shield->SetRange(0, 100);
    eng::Text& shieldText = eng::CreateUiObject(a.m.scene(), "Text", &shield.transform()).AddComponent<eng::Text>();
    hud.Wire(widgets);

    Weapon& w = a.Lying(1, 30);
    w.ReloadTime = 0.5f;
    a.Take(w);
    Weapon& other = a.Lying();
    a.Take(other);
    EXPECT_FALSE(widgets.slotButtons[0]->interactable());  // the held slot's button
    EXPECT_TRUE(widgets.slotButtons[1]->interactable());
    EXPECT_TRUE(widgets.dropButtons[1]->activeSelf());
    EXPECT_FALSE(widgets.dropButtons[2]->activeSelf());

    w.Bullets = 7;
    a.m.human->Ammo[1] = 1234;
    hud.RefreshWeaponDetails();
    EXPECT_EQ(widgets.ammoCounts[0]->text(), "7/1,234");

    // The reload button discards the magazine; the timed reload then takes 1 / ReloadTime.
    w.Bullets = 12;
    a.m.human->Ammo[1] = 100;
    hud.ReloadWeapons();
    int frames = 0;
    for (; frames < 200 && w.Bullets == 0; ++frames) a.m.Step();
    EXPECT_EQ(w.Bullets, 30);
    EXPECT_EQ(a.m.human->Ammo[1], 70);
    EXPECT_NEAR(frames / 30.0f, 2.0f, 0.1f);

    for (auto [value, shown] : {std::pair{48.5f, "48/100"}, std::pair{49.5f, "50/100"}}) {
        hud.ShowBars(value, 100);
        EXPECT_EQ(shieldText.text(), shown);
    }
}

}  // namespace
}  // namespace matchtest
