// A steady frame of the real match scene allocates nothing: twenty combatants down on the
// island, headless as a simulated match runs, the bots looking about, deciding, walking and
// taking loot, over long enough a stretch to meet what only happens every few hundred frames
// (the storm's ticks, the bots' checks, the pods and clouds going, the reach checks of loot).
// An elimination is an event, not a steady frame (it adds a row to the feed, drops loot): so
// the bots are one team here, and the human, their only enemy, stands far off. A take is an
// event too, and frames with one are not counted. Bots that find guns soon enough may still
// come for the human: the frame he falls in is an event, but every frame after it counts,
// with the camera on a bot and a plate over each of its eighteen allies. Two seconds after his
// fall an interstitial covers the screen and the next one is fetched: those frames are the ad's
// events, not the match's.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "combatants/Player.h"
#include "content/match/LootLabels.h"
#include "loot/Collectible.h"
#include "match/MatchParts.h"
#include "platform/ads/Advertising.h"
#include "platform/ads/HouseAdNetwork.h"
#include "services/GAds.h"
#include "weapons/Weapon.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/LandedMatch.h"
#include "tests/weapons/ArmouryFire.h"

namespace {

struct SteadyMatch {
    testsupport::TestEngine t{5};
    game::MatchFlow* match = nullptr;
    SteadyMatch() {
        match = testsupport::LandedMatch(t, 0);
        if (!match) return;
        for (const eng::Ref<game::Player>& p : match->Roster())
            if (p->IsNpc) p->Team = 2;
        match->Followed()->transform().SetPosition({190.0f, 60.0f, 0.0f});
        // Long enough for every list to have met its busiest frame so far: the first time a
        // pooled impact shows or a canvas draws more than ever before, its buffers grow once.
        t.Step(30 * 180);
    }
    // What changes at an event: a take wakes the item's effect and registers what was taken, an
    // elimination drops what was held, an ad comes up or the next one is fetched.
    std::array<size_t, 9> Events() {
        size_t engaged = 0, carried = 0;
        for (const eng::Ref<game::Weapon>& w : match->WeaponsInPlay()) engaged += w && w->Engaged ? 1 : 0;
        for (const eng::Ref<game::Player>& p : match->Roster()) carried += p ? p->TheAmmos.size() : 0;
        const auto& showing = t.engine().Service<eng::Advertising>().house()->showing();
        const game::GAds* ads = match->GetComponent<game::GAds>();
        const auto loaded = [](const auto& ad) -> size_t { return ad && ad->IsLoaded() ? 1 : 0; };
        return {match->PickUpsInPlay().size(), match->ChestsInPlay().size(), match->WeaponsInPlay().size(), engaged, carried,
                match->Roster().size(), showing ? static_cast<size_t>(showing->serial) + 1 : 0,
                ads ? loaded(ads->interstitial) : 0, ads ? loaded(ads->rewardedAd) : 0};
    }
};

TEST(MatchSteadyFrame, TwentyCombatantsAllocateNothing) {
    SteadyMatch m;
    ASSERT_TRUE(m.match);
    ASSERT_EQ(m.match->Roster().size(), 20u);
    // A minute: the storm's first wait ends and it starts to move; the bots look about, decide,
    // walk and loot.
    uint64_t steady = 0;
    int events = 0;
    for (int i = 0; i < 30 * 60; ++i) {
        const auto before = m.Events();
        testsupport::AllocationScope frame;
        m.t.Step();
        if (m.Events() != before)
            ++events;
        else
            steady += frame.count();
    }
    EXPECT_EQ(steady, 0u) << "over " << 30 * 60 - events << " frames without a take or an elimination";
    EXPECT_GE(m.match->Roster().size(), 19u) << "more than the human fell: the bots were not one team";
}

TEST(MatchSteadyFrame, TwentyCombatantsFiringAllocateNothing) {
    SteadyMatch m;
    ASSERT_TRUE(m.match);
    const std::vector<game::Player*> shooters = weapontest::ArmEveryone(*m.match, 1);  // assault rifles
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            for (game::Player* p : shooters) p->Shoot();
            m.t.Step();
        }
    };
    frames(30 * 60);  // the pool, the impacts and their numbers reach their steady state
    testsupport::AllocationScope scope;
    frames(30 * 30);
    EXPECT_EQ(scope.count(), 0u);
}

// The loot tags follow loot that circles the human at changing distances (guns, boxes, drinks
// and a chest), so they move from pick-up to pick-up and are renamed many times a second:
// after one turn to settle the canvas's buffers, the next allocates nothing but in its events.
TEST(MatchSteadyFrame, LootTagsMovingFromPickUpToPickUpAllocateNothing) {
    SteadyMatch m;
    ASSERT_TRUE(m.match);
    const content::LootLabels* labels = nullptr;
    if (eng::GameObject* hud = m.match->GetComponent<game::MatchHud>()->InGameScreen()) labels = hud->GetComponent<content::LootLabels>();
    ASSERT_NE(labels, nullptr);
    std::vector<eng::Transform*> loot;
    for (const eng::Ref<game::Weapon>& w : m.match->WeaponsInPlay())
        if (w && !w->Engaged && loot.size() < 4) loot.push_back(&w->transform());
    for (const auto* list : {&m.match->PickUpsInPlay(), &m.match->ChestsInPlay()})
        for (size_t i = 0; i < list->size() && i < 5; ++i)
            if ((*list)[i]) loot.push_back(&(*list)[i]->transform());
    ASSERT_GE(loot.size(), 8u);
    const eng::Vector3 me = m.match->Followed()->transform().position();
    int renamed = 0;
    uint64_t steady = 0;
    auto turn = [&] {
        for (int f = 0; f < 90; ++f) {
            // Out of the human's reach for a take, in and out of the tags' reach.
            for (size_t k = 0; k < loot.size(); ++k) {
                const float a = 0.07f * static_cast<float>(f) + static_cast<float>(k);
                const float r = 3.0f + 6.0f * (1.0f + std::sin(0.2f * static_cast<float>(f) + 2.0f * a));
                loot[k]->SetPosition(me + eng::Vector3{r * std::cos(a), 0.0f, r * std::sin(a)});
            }
            std::array<const eng::Behaviour*, content::LootLabels::kTags> before;
            for (int i = 0; i < content::LootLabels::kTags; ++i) before[i] = labels->Named(i);
            const auto events = m.Events();
            testsupport::AllocationScope frame;
            m.t.Step();
            if (m.Events() == events) steady += frame.count();
            for (int i = 0; i < content::LootLabels::kTags; ++i) renamed += labels->Named(i) != before[i];
        }
    };
    turn();
    renamed = 0;
    steady = 0;
    turn();
    EXPECT_EQ(steady, 0u) << "in the frames without a take or an elimination";
    EXPECT_GT(renamed, 30) << "the tags hardly moved: the loot did not come near the human";
}

}  // namespace
