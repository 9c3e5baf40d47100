// The ads controller in a small match on the house-ad network: when it tries for an
// interstitial, which network serves, what a rewarded video pays, and the fallbacks when there
// is nothing to show.
#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/ads/HouseAdView.h"
#include "platform/ads/Advertising.h"
#include "platform/ads/HouseAdNetwork.h"
#include "platform/app/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiObjects.h"
#include "save/SaveKeys.h"
#include "services/GAds.h"
#include "tests/match/MatchFixture.h"

namespace {

using namespace game;
using eng::AdFill;
using matchtest::Match;
using matchtest::MatchSetup;

struct AdsSetup {
    AdFill fill = AdFill::Fill;
    bool editor = false;
    int offlineAd = 0;
    // The posters and their buttons, as the game draws them.
    bool view = false;
};

MatchSetup WithAds(AdsSetup a) {
    MatchSetup s;
    s.author = [a](Scene& scene, const MatchParts& match, HudWidgets&) {
        Engine& e = scene.engine();
        eng::InstallApplication(e, false).editor = a.editor;
        eng::InstallAdvertising(e, a.fill);
        if (a.view) content::InstallHouseAdView(e);
        Set(e.prefs(), game::kInterstitialOwed, a.offlineAd);
        GAds& ads = match.flow->gameObject().AddComponent<GAds>();
        GameObject& load = scene.CreateObject("AdLoad");
        load.SetActive(false);
        ads.AdLoad = load;
        ads.OpenRewardedAd = scene.CreateObject("OpenRewardedAd");
    };
    return s;
}

struct AdsMatch {
    explicit AdsMatch(AdsSetup a) : m(WithAds(a)), ads(*m.match->GetComponent<GAds>()),
                                    house(*m.t.engine().Service<eng::Advertising>().house()) {}
    Match m;
    GAds& ads;
    eng::HouseAdNetwork& house;
    bool Loading() const { return ads.AdLoad->activeSelf(); }
    int OfflineAd() { return Get(m.t.prefs(), game::kInterstitialOwed); }
    int Money() { return Get(m.t.prefs(), game::kTotalMoney); }
    bool Offered() const { return ads.OpenRewardedAd->activeSelf(); }
    std::string ShownPlacement() const { return house.showing() ? house.showing()->placement : "(nothing)"; }
};

// The stored 1 stands for an earlier miss. The length of the indication is bracketed: still on at
// 2.9 s, off at 2.9 + 0.2 = 3.1 s, and by then the key is back at 0.
TEST(GAds, MadeAfterAMissTriesAtOnceAndShowsTheIndicationForThreeSeconds) {
    AdsMatch a({AdFill::Fill, false, 1});
    // The first network was only just asked and the second not started: nothing to show.
    EXPECT_FALSE(a.house.showing());
    EXPECT_TRUE(a.Loading());
    EXPECT_EQ(a.OfflineAd(), 1);
    a.m.t.StepSeconds(2.9);
    EXPECT_TRUE(a.Loading());
    a.m.t.StepSeconds(0.2);
    EXPECT_FALSE(a.Loading());
    EXPECT_EQ(a.OfflineAd(), 0);
    EXPECT_FALSE(a.house.showing());
}

// The delay is bracketed too: nothing at 1.0 + 0.9 = 1.9 s after the hit, one attempt by 2.1 s.
// The second pass swaps the scene halfway through the wait, and the pending attempt has to vanish
// with it.
TEST(GAds, TheHumansEliminationTriesOnceTwoSecondsLaterUnlessTheSceneWentFirst) {
    for (bool leave : {false, true}) {
        // With nothing to fill, an attempt shows as the indication and the key.
        AdsMatch a({AdFill::None});
        a.m.LandEveryone();
        Player* bot = a.m.Bots().front();
        Match::Hit(*a.m.human, bot, 1000);
        ASSERT_TRUE(a.m.human->IsDead);
        Match::Hit(*a.m.human, bot, 1000);  // a dead human is not eliminated again
        a.m.t.StepSeconds(1.0);
        if (leave) a.m.t.Load();
        a.m.t.StepSeconds(0.9);
        EXPECT_EQ(a.OfflineAd(), 0) << leave;
        a.m.t.StepSeconds(0.2);
        EXPECT_EQ(a.OfflineAd(), leave ? 0 : 1) << leave;
        // The indication is read only while its scene is still there, since it is reached through
        // a component of that scene. OfflineAd() reads the engine's store, so it serves both
        // passes.
        if (!leave) {
            EXPECT_TRUE(a.Loading());
        }
        a.m.t.StepSeconds(3.0);
        EXPECT_EQ(a.OfflineAd(), 0) << leave;
        a.m.t.StepSeconds(6.0);
        EXPECT_EQ(a.OfflineAd(), 0) << "exactly one attempt";
    }
}

TEST(GAds, DoubleCoinsOffersTheMatchsCoinsAndAWatchedVideoPaysThem) {
    for (int coins : {0, 7}) {
        AdsMatch a({AdFill::Fill});
        a.m.t.StepSeconds(2.0);
        if (coins) a.m.parts.rewards->AddCoin(coins);
        const int before = a.Money();
        a.ads.DoubleCoins();
        EXPECT_EQ(a.ads.RewardAmount, coins);
        ASSERT_TRUE(a.house.showing());
        EXPECT_EQ(a.ShownPlacement(), "") << "the first network had one loaded";
        a.m.t.StepSeconds(a.house.timings().rewardedLength + 0.1);
        EXPECT_TRUE(a.house.showing()->complete());
        EXPECT_EQ(a.Money(), before + coins);
        EXPECT_EQ(a.m.parts.rewards->MatchCoins(), 2 * coins);
        EXPECT_FALSE(a.Offered());
        a.house.Close();
    }
}

TEST(GAds, OnlyAFinishedRewardedVideoOfTheSecondNetworkPays) {
    // Slow: the first network has nothing in time, the second takes over.
    AdsMatch a({AdFill::Slow, false, 0, true});
    a.m.t.StepSeconds(1.5);
    a.m.parts.rewards->AddCoin(5);
    const int before = a.Money();
    a.ads.DoubleCoins();
    a.m.t.Step();
    EXPECT_EQ(a.ShownPlacement(), "rewardedVideo");
    a.m.t.StepSeconds(3.0);
    // The poster's own SKIP button.
    GameObject* skip = a.m.scene().Find("Skip");
    ASSERT_NE(skip, nullptr);
    skip->GetComponent<eng::Button>()->onClick.Invoke();
    a.m.t.Step(2);
    EXPECT_FALSE(a.house.showing());
    EXPECT_EQ(a.m.scene().Find("HouseAd"), nullptr);
    EXPECT_EQ(a.Money(), before);
    EXPECT_TRUE(a.Offered());

    struct Case {
        const char* placement;
        eng::ShowResult result;
        bool pays;
    } cases[] = {{"rewardedVideo", eng::ShowResult::Failed, false},
                 {"video", eng::ShowResult::Finished, false},
                 {"rewardedVideo", eng::ShowResult::Finished, true}};
    for (const Case& c : cases) {
        a.ads.OnVideoFinish(c.placement, c.result);
        EXPECT_EQ(a.Money(), before + (c.pays ? 5 : 0)) << c.placement;
        EXPECT_EQ(a.Offered(), !c.pays) << c.placement;
    }
}

// Both kinds of ad go to the second network here although the first has its own ready. That its
// ads are still loaded afterwards shows they were passed over and not used up.
TEST(GAds, InTheEditorTheFirstNetworkIsNeverShown) {
    AdsMatch a({AdFill::Fill, true});
    a.m.t.StepSeconds(2.0);
    ASSERT_TRUE(a.ads.interstitial->IsLoaded());
    a.ads.ShowInterstitial();
    EXPECT_EQ(a.ShownPlacement(), "video");
    EXPECT_TRUE(a.ads.interstitial->IsLoaded());
    a.house.Close();
    a.m.t.StepSeconds(1.1);
    a.ads.ShowRewarded(3);
    EXPECT_EQ(a.ShownPlacement(), "rewardedVideo");
    EXPECT_TRUE(a.ads.rewardedAd->IsLoaded());
}

TEST(GAds, FallbacksWhenTheNetworksHaveNothing) {
    {
        AdsMatch a({AdFill::None});
        a.m.t.StepSeconds(2.0);
        a.ads.ShowInterstitial();
        EXPECT_TRUE(a.Loading());
        EXPECT_EQ(a.OfflineAd(), 1);
        testing::internal::CaptureStderr();
        a.ads.ShowRewarded(4);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(log, "Rewarded video is not ready at the moment! Please try again later!\n");
        a.m.t.Step();
        EXPECT_FALSE(a.house.showing());
        EXPECT_TRUE(a.Offered());
    }
    {
        AdsMatch a({AdFill::Slow});
        a.m.t.StepSeconds(2.0);
        a.ads.ShowInterstitial();
        EXPECT_EQ(a.ShownPlacement(), "video") << "the second network took over";
        EXPECT_FALSE(a.Loading());
        EXPECT_EQ(a.OfflineAd(), 0);
        // A restart asks too, then the scene goes.
        a.house.Close();
        a.m.t.StepSeconds(1.1);
        a.m.match->RestartGame();
        EXPECT_EQ(a.ShownPlacement(), "video");
    }
}

}  // namespace

namespace {

// The button of that name under `root`, pressed as a pointer would.
void Press(eng::GameObject& root, std::string_view name) {
    // A failed ASSERT leaves only this helper, not the test that called it. The caller carries on
    // with the button unpressed and fails at its next check.
    eng::Transform* t = root.transform().Find(name);
    ASSERT_NE(t, nullptr) << name;
    eng::Button* b = t->gameObject().GetComponent<eng::Button>();
    ASSERT_NE(b, nullptr) << name;
    b->onClick.Invoke();
}

TEST(GAds, TheRealMatchShowsAPosterAfterTheHumanFallsAndItsOfferPlaysAVideo) {
    testsupport::TestEngine t(5);
    Set(t.prefs(), game::kTutorial, 1);
    content::InstallServices(t.engine());
    ASSERT_TRUE(content::StartScene(t.engine(), "range"));
    MatchFlow* match = t.scene().FindWithTag("GameController")->GetComponent<MatchFlow>();
    GAds* ads = match->GetComponent<GAds>();
    ASSERT_NE(ads, nullptr);
    ASSERT_TRUE(ads->AdLoad && ads->OpenRewardedAd);
    eng::HouseAdNetwork& house = *t.engine().Service<eng::Advertising>().house();
    t.Step();
    match->StartMatch();
    t.StepSeconds(5.0);
    Player* me = match->Followed();
    ASSERT_FALSE(me->IsNpc);
    for (const Ref<Player>& p : match->Roster())
        if (p && p->IsNpc) {
            me->KilledBy = p.Get();
            break;
        }
    me->Damage(1000.0f, false);
    t.StepSeconds(1.9);
    EXPECT_FALSE(house.showing());
    EXPECT_TRUE(ads->OpenRewardedAd->activeInHierarchy()) << "the game-over screen offers the video";
    t.StepSeconds(0.2);
    ASSERT_TRUE(house.showing());
    EXPECT_FALSE(house.showing()->rewarded);
    eng::GameObject* poster = t.scene().Find("HouseAd");
    ASSERT_NE(poster, nullptr);
    Press(*poster, "Close");
    t.Step();
    EXPECT_FALSE(house.showing());

    ads->OpenRewardedAd->GetComponent<eng::Button>()->onClick.Invoke();
    ASSERT_TRUE(house.showing());
    EXPECT_TRUE(house.showing()->rewarded);
    t.StepSeconds(house.timings().rewardedLength + 0.1);
    poster = t.scene().Find("HouseAd");
    ASSERT_NE(poster, nullptr);
    Press(*poster, "Close");
    t.Step(2);
    EXPECT_FALSE(ads->OpenRewardedAd->activeSelf()) << "paid (nothing, as nothing was collected) and gone";
    EXPECT_EQ(t.scene().Find("HouseAd"), nullptr);
}

}  // namespace
