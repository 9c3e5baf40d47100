#pragma once
// The first kind of advertising client: a network that hands out one ad object per ad unit,
// which the game loads with a request, asks whether it is loaded, and shows. A rewarded ad
// object also tells the game how its life goes through six notifications.
//
// A client delivers every notification on the frame thread (through the Advertising mailbox),
// never from inside a call the game made, so a handler may ask for the next ad at once.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// What the game asks a network for with each load; the default asks for any ad.
struct AdRequest {
    std::vector<std::string> keywords;
    static AdRequest Default() { return {}; }
};

// What a rewarded ad says it earned, in the network's own units.
struct AdReward {
    std::string type;
    double amount = 0.0;
};

class AdObjectsClient;

class AdObject : public std::enable_shared_from_this<AdObject> {
public:
    enum class Format { Interstitial, Rewarded };

    AdObject(AdObjectsClient& client, Format format, std::string unitId)
        : client_(client), format_(format), unitId_(std::move(unitId)) {}
    virtual ~AdObject() = default;
    AdObject(const AdObject&) = delete;
    AdObject& operator=(const AdObject&) = delete;

    Format format() const { return format_; }
    const std::string& unitId() const { return unitId_; }

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const { return loaded_; }
    // Shows it if it is loaded; an ad shows once, then it is spent (not loaded).
    void Show();

    // Client side: the network marks what it has done with the ad.
    void MarkLoaded(bool loaded) { loaded_ = loaded; }

private:
    AdObjectsClient& client_;
    Format format_;
    std::string unitId_;
    bool loaded_ = false;
};

class InterstitialAd final : public AdObject {
public:
    InterstitialAd(AdObjectsClient& client, std::string unitId)
        : AdObject(client, Format::Interstitial, std::move(unitId)) {}
};

class RewardedAd final : public AdObject {
public:
    RewardedAd(AdObjectsClient& client, std::string unitId) : AdObject(client, Format::Rewarded, std::move(unitId)) {}

    std::function<void()> OnAdLoaded;
    std::function<void(const std::string& reason)> OnAdFailedToLoad;
    std::function<void()> OnAdOpening;
    std::function<void(const std::string& reason)> OnAdFailedToShow;
    std::function<void()> OnAdClosed;
    std::function<void(const AdReward&)> OnUserEarnedReward;
};

class AdObjectsClient {
public:
    virtual ~AdObjectsClient() = default;

    // Starts the client; `done` comes on the frame thread once it is ready.
    virtual void Initialize(std::function<void()> done) = 0;
    virtual std::shared_ptr<InterstitialAd> CreateInterstitial(std::string unitId) = 0;
    virtual std::shared_ptr<RewardedAd> CreateRewarded(std::string unitId) = 0;
    // The units that always serve the network's own test ads.
    virtual std::string_view TestInterstitialUnit() const = 0;
    virtual std::string_view TestRewardedUnit() const = 0;

protected:
    friend class AdObject;
    virtual void Load(AdObject& ad, const AdRequest& request) = 0;
    virtual void Show(AdObject& ad) = 0;
};

inline void AdObject::LoadAd(const AdRequest& request) { client_.Load(*this, request); }
inline void AdObject::Show() { client_.Show(*this); }

}  // namespace eng
