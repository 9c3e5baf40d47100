#pragma once
// The game's own ad network: it serves both kinds of advertising client from creatives the
// game draws itself (the presenter, installed by the content), so ads work with no network at
// all, offline included, and every path of the game's ad code can be played on a desktop.
//
// An ad is "loaded" a short authored delay after it is asked for, as a real network's would
// be. The fill setting decides what the network has to give:
//   Fill  both clients fill: an ad object loads after loadDelay, a video placement is ready
//         videoReadyDelay after the client starts and again after each show;
//   None  neither fills: every load fails with "No fill", the video client reports the same
//         error and no placement is ever ready;
//   Slow  the ad-object client takes slowLoadDelay to fill, so within a match the video
//         client takes over.
//
// One ad is on screen at a time. An interstitial has a close button; a rewarded video counts
// down rewardedLength seconds of real time (slow motion does not stretch it) and then earns its
// reward and waits for its close button; its skip button ends it early and earns nothing.
// While an ad is up it is drawn over every scene: a scene change rebuilds its view in the next
// scene, the countdown going on where it was.
//
// Notifications go through the Advertising mailbox, so they reach the game on the frame thread
// at the start of a frame, never inside the call that caused them.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/Advertising.h"
#include "platform/core/Object.h"

namespace eng {

class GameObject;
class Scene;

struct HouseAdTimings {
    double loadDelay = 1.5;
    double slowLoadDelay = 45.0;
    double videoReadyDelay = 1.0;
    double rewardedLength = 15.0;
};

// What is on the screen now, for the view that draws it.
struct HouseAdShowing {
    bool rewarded = false;
    // The video client's placement it came from; empty for an ad object.
    std::string placement;
    // Counts every ad shown since start; the view picks its creative by it.
    int serial = 0;
    // Real seconds on screen, and the video's length (rewarded only).
    double elapsed = 0.0;
    double length = 0.0;
    // A rewarded video watched to its end: the reward is earned, only the close button is left.
    bool complete() const { return rewarded && elapsed >= length; }
    double remaining() const { return elapsed >= length ? 0.0 : length - elapsed; }
};

class HouseAdNetwork final : public AdObjectsClient, public VideoAdsClient {
public:
    // Builds the view of the ad on screen in `scene` and returns its root; the view reads
    // showing() every frame and calls Close or Skip from its buttons.
    using Presenter = std::function<GameObject*(Scene& scene, HouseAdNetwork& network)>;

    static constexpr std::string_view kDefaultPlacement = "video";
    static constexpr std::string_view kRewardedPlacement = "rewardedVideo";

    HouseAdNetwork(Engine& engine, Advertising& mailbox, AdFill fill, HouseAdTimings timings = {});

    AdFill fill() const { return fill_; }
    void SetFill(AdFill fill) { fill_ = fill; }
    const HouseAdTimings& timings() const { return timings_; }
    void SetPresenter(Presenter presenter) { presenter_ = std::move(presenter); }

    const std::optional<HouseAdShowing>& showing() const { return showing_; }
    // The buttons of the view. Close ends an interstitial, or a rewarded video once complete;
    // Skip ends a rewarded video before its end. Anything else is ignored.
    void Close();
    void Skip();

    // AdObjectsClient
    void Initialize(std::function<void()> done) override;
    std::shared_ptr<InterstitialAd> CreateInterstitial(std::string unitId) override;
    std::shared_ptr<RewardedAd> CreateRewarded(std::string unitId) override;
    std::string_view TestInterstitialUnit() const override { return "house-test-interstitial"; }
    std::string_view TestRewardedUnit() const override { return "house-test-rewarded"; }

    // VideoAdsClient
    void AddListener(VideoAdsListener& listener) override;
    void RemoveListener(VideoAdsListener& listener) override;
    void Initialize(std::string gameId, bool testMode) override;
    bool IsReady(std::string_view placementId) const override;
    void Show() override { Show(kDefaultPlacement); }
    void Show(std::string_view placementId) override;

    // Time goes on: loads complete, placements become ready, the ad on screen counts down.
    // Advertising calls it at the start of every frame, before it delivers the notifications.
    void Tick();
    // The view of the ad on screen dies with its scene; the next frame builds it again.
    void OnSceneUnload(Scene& scene);

protected:
    void Load(AdObject& ad, const AdRequest& request) override;
    void Show(AdObject& ad) override;

private:
    struct PendingLoad {
        std::weak_ptr<AdObject> ad;
        double due = 0.0;
    };
    struct Placement {
        std::string id;
        bool rewarded = false;
        bool ready = false;
        double readyAt = 0.0;
    };
    double Now() const;
    Placement* FindPlacement(std::string_view id);
    const Placement* FindPlacement(std::string_view id) const;
    void StartShow(bool rewarded);
    // The ad on screen is over: its notifications, then the view goes.
    void EndShow(bool finished);
    void ToListeners(std::function<void(VideoAdsListener&)> note);
    void PostRewarded(const std::weak_ptr<AdObject>& ad, std::function<void(RewardedAd&)> note);

    Engine& engine_;
    Advertising& mailbox_;
    AdFill fill_;
    HouseAdTimings timings_;
    Presenter presenter_;
    std::vector<PendingLoad> pending_;
    std::vector<VideoAdsListener*> listeners_;
    std::vector<Placement> placements_;
    bool videosStarted_ = false;
    std::optional<HouseAdShowing> showing_;
    // Who showed the ad on screen: an ad object (of the first client) or a placement. The
    // network holds the ad object while it is up, as the game asks for the next one at once.
    std::shared_ptr<AdObject> shownObject_;
    std::string shownPlacement_;
    bool rewardPaid_ = false;
    int serial_ = 0;
    double lastTick_ = 0.0;
    Ref<GameObject> view_;
};

}  // namespace eng
