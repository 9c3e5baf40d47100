// The loot of the real match scene, headless: what is scattered, what lies in the chests, and
// that it all comes down on the ground by the landing rule.
#include <gtest/gtest.h>

#include <set>

#include "combatants/Player.h"
#include "content/Content.h"
#include "loot/Collectible.h"
#include "match/MatchParts.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "save/SaveKeys.h"
#include "tests/support/TestEngine.h"

namespace {

using game::Collectible;

struct RealMatch {
    RealMatch() {
        Set(t.prefs(), game::kTutorial, 1);
        Set(t.prefs(), game::kGameMode, 0);
        Set(t.prefs(), game::kPlayerName, "Me");
        content::InstallServices(t.engine());
        EXPECT_TRUE(t.engine().scenes().LoadNow(1));
        match = t.scene().FindWithTag("GameController")->GetComponent<game::MatchFlow>();
    }
    testsupport::TestEngine t{5};
    game::MatchFlow* match = nullptr;
};

TEST(LootContent, EveryAmmoTypeHasABoxAndBothDrinksAreScattered) {
    RealMatch m;
    std::set<int> boxes;
    bool shield = false, health = false;
    for (const eng::Template* t : m.match->GetComponent<game::LootScatter>()->PickUpKinds()) {
        eng::GameObject& go = m.t.scene().Instantiate(*t, {500, 5, 500}, eng::Quaternion{1, 0, 0, 0});
        const Collectible* c = go.GetComponent<Collectible>();
        ASSERT_TRUE(c) << t->name;
        EXPECT_FALSE(c->IsChest);
        EXPECT_TRUE(c->TheCanvas && c->LoadTakeImg && c->TakeEffect) << t->name;
        EXPECT_TRUE(go.GetComponent<eng::Rigidbody>()) << t->name << " lands by the landing rule";
        if (!c->NotAmmo) {
            boxes.insert(c->WhichAmmo);
            EXPECT_GT(c->HowMany, 0);
        }
        shield |= c->NotAmmo && c->IsShield;
        health |= c->NotAmmo && !c->IsShield;
    }
    EXPECT_EQ(boxes, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(shield && health);
    EXPECT_GT(m.match->GetComponent<game::LootScatter>()->PickUpCount(), 0);
}

TEST(LootContent, ScatteredLootLiesOnTheGroundAndChestsWaitClosed) {
    RealMatch m;
    m.t.Step(30 * 6);  // dropped from 50 units, everything is down after about three seconds
    ASSERT_FALSE(m.match->PickUpsInPlay().empty());
    EXPECT_LE(m.match->PickUpsInPlay().size(), static_cast<size_t>(m.match->GetComponent<game::LootScatter>()->PickUpCount()));
    for (const eng::Ref<Collectible>& c : m.match->PickUpsInPlay()) {
        ASSERT_TRUE(c);
        EXPECT_EQ(c->transform().position().y, 0.0f);
        EXPECT_FALSE(c->GetComponent<eng::Rigidbody>());
        EXPECT_FALSE(c->TheCanvas->activeSelf());
    }

    ASSERT_GE(m.match->ChestsInPlay().size(), 10u);
    for (const eng::Ref<Collectible>& chest : m.match->ChestsInPlay()) {
        ASSERT_EQ(chest->InstantiatedObjs().size(), chest->SpawnPos.size());
        EXPECT_GE(chest->SpawnPos.size(), 3u);
        for (const eng::Ref<eng::GameObject>& item : chest->InstantiatedObjs()) EXPECT_FALSE(item->activeSelf());
    }
}

TEST(LootContent, AnOpenedChestDropsItsContentsOnTheGroundAsLoot) {
    RealMatch m;
    m.match->StartMatch();  // past the lobby and the countdown
    game::Player& me = *m.match->Followed();
    for (int i = 0; i < 30 * 10 && !me.Landed; ++i) m.t.Step();
    ASSERT_TRUE(me.Landed);
    me.Ammo.assign(me.Ammo.size(), 0);

    Collectible* chest = nullptr;
    for (const eng::Ref<Collectible>& c : m.match->ChestsInPlay())
        if (c->transform().position().y == 0.0f) chest = c.Get();  // one out in the open
    ASSERT_TRUE(chest);
    me.transform().SetPosition(chest->transform().TransformPoint({-1.0f, 0.0f, 0.0f}));
    for (int i = 0; i < 45 && chest->gameObject().activeSelf(); ++i) m.t.Step();
    ASSERT_FALSE(chest->gameObject().activeSelf());

    me.transform().SetPosition(chest->transform().position() + eng::Vector3(30, 0, 0));
    m.t.Step(30);
    for (const eng::Ref<eng::GameObject>& item : chest->InstantiatedObjs()) {
        ASSERT_TRUE(item);
        EXPECT_TRUE(item->activeSelf());
        EXPECT_EQ(item->transform().position().y, 0.0f);
        const Collectible* c = item->GetComponent<Collectible>();
        EXPECT_NE(std::find(m.match->PickUpsInPlay().begin(), m.match->PickUpsInPlay().end(), c),
                  m.match->PickUpsInPlay().end());
    }
}

}  // namespace
