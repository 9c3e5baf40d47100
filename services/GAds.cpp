#include "services/GAds.h"

#include <cstdio>

#include "platform/ads/Advertising.h"
#include "platform/app/Application.h"
#include "save/SaveKeys.h"
#include "services/AdRewards.h"

namespace game {

void GAds::Awake() {
    const eng::Application* app = engine().FindService<eng::Application>();
    IsEditor = app && app->IsEditor();
    TouchDevice = engine().screen().deviceType != DeviceType::Desktop;
    // An engine without advertising clients (a test's) has no ads: every show falls through
    // to the ad-loading indication or the log line.
    if (eng::Advertising* ads = engine().FindService<eng::Advertising>()) {
        first_ = ads->objects();
        second_ = ads->videos();
    }
    if (first_) first_->Initialize({});
    RequestInterstitial();
    RequestRewarded();
    if (Get(Prefs(), kInterstitialOwed) == 1) ShowInterstitial();
    if (second_) {
        second_->AddListener(*this);
        listening_ = true;
        second_->Initialize(TouchDevice ? AndroidgameId : IOSgameId, IsTest);
    }
}

void GAds::OnDestroy() {
    if (listening_ && second_) second_->RemoveListener(*this);
    listening_ = false;
}

void GAds::RequestInterstitial() {
    if (!first_) return;
    interstitial = first_->CreateInterstitial(IsTest ? std::string(first_->TestInterstitialUnit()) : InterString);
    interstitial->LoadAd(eng::AdRequest::Default());
}

void GAds::RequestRewarded() {
    if (!first_) return;
    rewardedAd = first_->CreateRewarded(IsTest ? std::string(first_->TestRewardedUnit()) : RewardedString);
    rewardedAd->LoadAd(eng::AdRequest::Default());
    // The network keeps an ad on screen after this controller has let it go (even after its
    // scene ended), so its notes reach the controller through a handle that knows when it is gone.
    Ref<GAds> self(this);
    rewardedAd->OnAdLoaded = [self] {
        if (GAds* g = self.Get()) g->HandleRewardedAdLoaded();
    };
    rewardedAd->OnAdFailedToLoad = [self](const std::string& r) {
        if (GAds* g = self.Get()) g->HandleRewardedAdFailedToLoad(r);
    };
    rewardedAd->OnAdOpening = [self] {
        if (GAds* g = self.Get()) g->HandleRewardedAdOpening();
    };
    rewardedAd->OnAdFailedToShow = [self](const std::string& r) {
        if (GAds* g = self.Get()) g->HandleRewardedAdFailedToShow(r);
    };
    rewardedAd->OnAdClosed = [self] {
        if (GAds* g = self.Get()) g->HandleRewardedAdClosed();
    };
    rewardedAd->OnUserEarnedReward = [self](const eng::AdReward& r) {
        if (GAds* g = self.Get()) g->HandleUserEarnedReward(r);
    };
}

void GAds::ShowInterstitial() {
    if (!IsEditor && interstitial && interstitial->IsLoaded()) {
        interstitial->Show();
        RequestInterstitial();
        return;
    }
    if (second_ && second_->IsReady(myPlacementIdInter)) {
        second_->Show();
        return;
    }
    Set(Prefs(), kInterstitialOwed, 1);
    if (AdLoad) AdLoad->SetActive(true);
    StartCoroutine(HideAdLoad());
}

Routine GAds::HideAdLoad() {
    co_await Seconds{3};
    if (AdLoad) AdLoad->SetActive(false);
    Set(Prefs(), kInterstitialOwed, 0);
}

Routine GAds::ShowAfter(float seconds) {
    co_await Seconds{seconds};
    ShowInterstitial();
}

void GAds::ShowInterDelayed(float TimeM) { StartCoroutine(ShowAfter(TimeM)); }

void GAds::AdShowDelayed(float TheT) { StartCoroutine(ShowAfter(TheT)); }

void GAds::ShowRewarded(int Amount) {
    // Stored before anything is shown, because GrantReward pays this amount and ignores the one
    // the network reports.
    RewardAmount = Amount;
    if (IsEditor || !rewardedAd || !rewardedAd->IsLoaded()) {
        ShowRewardedVideo();
        return;
    }
    rewardedAd->Show();
    RequestRewarded();
}

void GAds::DoubleCoins() {
    if (const AdRewards* match = GetComponent<AdRewards>()) ShowRewarded(match->MatchCoins());
}

void GAds::ShowRewardedVideo() {
    if (second_ && second_->IsReady(myPlacementIdRewarded)) {
        second_->Show(myPlacementIdRewarded);
        return;
    }
    std::fprintf(stderr, "Rewarded video is not ready at the moment! Please try again later!\n");
}

void GAds::HandleUserEarnedReward(const eng::AdReward&) { GrantReward(); }

void GAds::OnVideoFinish(const std::string& placementId, eng::ShowResult result) {
    // With the default ids, finishing "rewardedVideo" pays and finishing "video" does not; a
    // result other than Finished pays nothing.
    if (result == eng::ShowResult::Finished && placementId != myPlacementIdInter) GrantReward();
}

void GAds::GrantReward() {
    if (AdRewards* match = GetComponent<AdRewards>()) match->AddCoin(RewardAmount);
    if (OpenRewardedAd) OpenRewardedAd->SetActive(false);
}

}  // namespace game
