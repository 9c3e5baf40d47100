// The house-ad network behind both advertising clients: loads that take their authored time,
// notifications that arrive at the start of a frame and never inside the game's call, a
// rewarded countdown in real time, and an ad that stays up across a scene change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/Advertising.h"
#include "platform/ads/HouseAdNetwork.h"
#include "tests/support/TestEngine.h"

namespace {

using eng::AdFill;
using eng::ShowResult;

// Writes each callback down as one string, so a test can compare order, count, placement and
// result in a single check. Errors carry no placement because the callback is given only a
// message.
struct Heard : eng::VideoAdsListener {
    std::vector<std::string> notes;
    void OnVideoReady(const std::string& id) override { notes.push_back("ready " + id); }
    void OnVideoError(const std::string& m) override { notes.push_back("error " + m); }
    void OnVideoStart(const std::string& id) override { notes.push_back("start " + id); }
    void OnVideoFinish(const std::string& id, ShowResult r) override {
        notes.push_back("finish " + id + (r == ShowResult::Finished ? " finished" : r == ShowResult::Skipped ? " skipped" : " failed"));
    }
};

struct Network {
    explicit Network(AdFill fill) : ads(eng::InstallAdvertising(t.engine(), fill)), house(*ads.house()) {
        t.Load();
    }
    // Members are initialised in the order declared, whatever the constructor's list says: the
    // engine must exist before advertising is installed on it, and `ads` before `house` is taken
    // from it.
    testsupport::TestEngine t;
    eng::Advertising& ads;
    eng::HouseAdNetwork& house;
};

// The callbacks keep a reference to `out`, so the vector must outlive any call the ad can still
// make. The caller declares it before the ad for that reason.
void Subscribe(eng::RewardedAd& ad, std::vector<std::string>& out) {
    ad.OnAdLoaded = [&out] { out.push_back("loaded"); };
    ad.OnAdFailedToLoad = [&out](const std::string& r) { out.push_back("failed to load: " + r); };
    ad.OnAdOpening = [&out] { out.push_back("opening"); };
    ad.OnAdFailedToShow = [&out](const std::string& r) { out.push_back("failed to show: " + r); };
    ad.OnAdClosed = [&out] { out.push_back("closed"); };
    ad.OnUserEarnedReward = [&out](const eng::AdReward&) { out.push_back("earned"); };
}

// Each row gets a network of its own and runs one ad from load to close, with the whole list of
// notes compared at the end.
TEST(HouseAdNetwork, RewardedAdObjectLoadsLateEarnsInRealTimeAndTellsOnTheNextFrame) {
    struct Case {
        AdFill fill;
        bool skip;
        std::vector<std::string> expected;
    } cases[] = {
        {AdFill::Fill, false, {"loaded", "opening", "earned", "closed"}},
        {AdFill::Fill, true, {"loaded", "opening", "closed"}},
        {AdFill::None, false, {"failed to load: No fill", "failed to show: The ad is not loaded"}},
    };
    for (const Case& c : cases) {
        Network n(c.fill);
        std::vector<std::string> heard;
        auto ad = n.house.CreateRewarded("unit");
        Subscribe(*ad, heard);
        ad->LoadAd(eng::AdRequest::Default());
        // Stops 0.1 seconds short of the load delay; the 0.2 seconds further down end 0.1 past it,
        // so the delay is bracketed from both sides.
        n.t.StepSeconds(n.house.timings().loadDelay - 0.1);
        EXPECT_FALSE(ad->IsLoaded());
        EXPECT_TRUE(heard.empty());
        n.t.StepSeconds(0.2);
        EXPECT_EQ(ad->IsLoaded(), c.fill == AdFill::Fill);
        const size_t before = heard.size();
        // Also called when the load failed: that row expects the refusal as a note on a later
        // frame, not as a result of the call.
        ad->Show();
        EXPECT_EQ(heard.size(), before) << "nothing is heard inside the call";
        n.t.Step();
        if (c.fill == AdFill::Fill) {
            ASSERT_TRUE(n.house.showing());
            EXPECT_TRUE(n.house.showing()->rewarded);
            EXPECT_FALSE(ad->IsLoaded()) << "an ad shows once";
            if (c.skip) {
                n.t.StepSeconds(3);
                n.house.Skip();
            } else {
                // Slow motion does not stretch the video.
                n.t.time().timeScale = 0.3f;
                n.house.Close();  // too early: the video has not run
                // At a time scale of 0.3, a countdown in game time would have covered only about
                // three tenths of the video here, and complete() would still be false.
                n.t.StepSeconds(n.house.timings().rewardedLength + 0.1);
                EXPECT_TRUE(n.house.showing()->complete());
                n.house.Skip();  // too late to skip
                n.house.Close();
            }
            // The ad leaves the screen inside the call, but its closing notes wait for the next
            // Step.
            EXPECT_FALSE(n.house.showing());
        }
        n.t.Step();
        EXPECT_EQ(heard, c.expected);
    }
}

TEST(HouseAdNetwork, VideoPlacementsByFill) {
    {
        Network n(AdFill::Slow);
        Heard heard;
        n.house.AddListener(heard);
        EXPECT_FALSE(n.house.IsReady("video")) << "not started yet";
        n.house.Initialize("game", false);
        n.t.StepSeconds(n.house.timings().videoReadyDelay + 0.1);
        EXPECT_TRUE(n.house.IsReady("video"));
        EXPECT_TRUE(n.house.IsReady("rewardedVideo"));
        EXPECT_FALSE(n.house.IsReady("elsewhere"));
        n.house.Show("rewardedVideo");
        // Refused while the first is up. The refusal is heard as "finish video failed", with no
        // start note before it.
        n.house.Show("video");  // one ad at a time
        n.t.Step();
        EXPECT_EQ(n.house.showing()->placement, "rewardedVideo");
        n.house.Skip();
        n.t.Step();
        EXPECT_FALSE(n.house.IsReady("rewardedVideo")) << "the next one is still coming";
        EXPECT_EQ(heard.notes, (std::vector<std::string>{"ready video", "ready rewardedVideo", "start rewardedVideo",
                                                        "finish video failed", "finish rewardedVideo skipped"}));
        // A listener that left hears nothing more.
        n.house.RemoveListener(heard);
        n.t.StepSeconds(2);
        EXPECT_EQ(heard.notes.size(), 5u);
        // Slow: the ad objects are still loading long after the videos were there.
        auto inter = n.house.CreateInterstitial("unit");
        inter->LoadAd({});
        n.t.StepSeconds(10);
        EXPECT_FALSE(inter->IsLoaded());
    }
    {
        Network n(AdFill::None);
        Heard heard;
        n.house.AddListener(heard);
        n.house.Initialize("game", true);
        n.t.StepSeconds(5);
        EXPECT_FALSE(n.house.IsReady("video"));
        // The two notes read the same, as an error does not say which placement it belongs to.
        EXPECT_EQ(heard.notes, (std::vector<std::string>{"error No fill", "error No fill"}));
        // The listener is declared after the network and so destroyed first; it has to leave
        // before the scope ends.
        n.house.RemoveListener(heard);
    }
}

TEST(HouseAdNetwork, AnAdOnScreenIsDrawnAgainInTheNextScene) {
    Network n(AdFill::Fill);
    int views = 0;
    n.house.SetPresenter([&views](eng::Scene& s, eng::HouseAdNetwork&) {
        ++views;
        return &s.CreateObject("HouseAd");
    });
    auto ad = n.house.CreateInterstitial("unit");
    ad->LoadAd({});
    n.t.StepSeconds(2);
    ad->Show();
    // Drawing happens inside Show(), with no frame in between, unlike the notifications.
    EXPECT_EQ(views, 1);
    ASSERT_NE(n.t.scene().Find("HouseAd"), nullptr);
    n.t.Load();
    n.t.Step(2);
    // Two frames ran in the new scene but the count rose by one: the presenter is called once per
    // scene, not once per frame.
    EXPECT_EQ(views, 2);
    EXPECT_NE(n.t.scene().Find("HouseAd"), nullptr);
    // An interstitial closes at once, where a rewarded ad ignores Close() until its video has run.
    // The frame after it lets the drawn object go.
    n.house.Close();
    n.t.Step();
    EXPECT_EQ(n.t.scene().Find("HouseAd"), nullptr);
    EXPECT_FALSE(n.house.showing());
}

}  // namespace
