#pragma once
// Full-screen advertisements in the match: an interstitial 2 s after the human is eliminated,
// at a restart and at the end of the tutorial, and a rewarded video on the game-over screen
// that doubles the match's coins. It sits on the controller object beside the match's parts,
// whose rewards pay it (their AdRewards).
//
// Two networks stand behind it: the first hands out ad objects per ad unit, the second serves
// video placements and reports to this controller as its listener. An interstitial comes from
// the first if it has one loaded, else from the second; with neither, the ad-loading
// indication shows for 3 s and "OfflineAd" remembers the miss, so that the next controller
// (the next match scene) tries again as soon as it is made.
#include <memory>
#include <string>

#include "platform/ads/AdObjects.h"
#include "platform/ads/VideoAds.h"
#include "platform/core/Behaviours.h"

namespace game {

class GAds : public Behaviour, public eng::VideoAdsListener {
public:
    std::shared_ptr<eng::InterstitialAd> interstitial;
    std::shared_ptr<eng::RewardedAd> rewardedAd;
    int RewardAmount = 0;
    bool IsTest = false;
    // The game-over screen's offer to watch a video; it goes once the reward is paid.
    Ref<GameObject> OpenRewardedAd;
    std::string InterString = "stormdrop-match-interstitial";
    std::string RewardedString = "stormdrop-match-rewarded";
    bool IsAndroid = false;
    std::string AndroidgameId = "stormdrop-handheld";
    std::string IOSgameId = "stormdrop-other";
    std::string myPlacementIdRewarded = "rewardedVideo";
    std::string myPlacementIdInter = "video";
    bool IsEditor = false;
    Ref<GameObject> AdLoad;

    void Awake() override;
    // The second network keeps no pointer to a controller that is gone.
    void OnDestroy() override;

    void ShowInterstitial();
    void ShowInterDelayed(float TimeM);
    void AdShowDelayed(float TheT);
    void ShowRewarded(int Amount);
    void DoubleCoins();
    void ShowRewardedVideo();

    // The first network's rewarded-ad notifications: only the reward is acted on.
    void HandleRewardedAdLoaded() {}
    void HandleRewardedAdFailedToLoad(const std::string&) {}
    void HandleRewardedAdOpening() {}
    void HandleRewardedAdFailedToShow(const std::string&) {}
    void HandleRewardedAdClosed() {}
    void HandleUserEarnedReward(const eng::AdReward&);

    // The second network's listener: only a finished rewarded video pays.
    void OnVideoReady(const std::string&) override {}
    void OnVideoError(const std::string&) override {}
    void OnVideoStart(const std::string&) override {}
    void OnVideoFinish(const std::string& placementId, eng::ShowResult result) override;

private:
    void RequestInterstitial();
    void RequestRewarded();
    void GrantReward();
    Routine ShowAfter(float seconds);
    Routine HideAdLoad();

    eng::AdObjectsClient* first_ = nullptr;
    eng::VideoAdsClient* second_ = nullptr;
    bool listening_ = false;
};

}  // namespace game
