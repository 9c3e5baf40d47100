#pragma once
// The second kind of advertising client: a network that serves videos by placement id and
// reports to the listeners the game registered. Every notification comes on the frame thread
// (through the Advertising mailbox), never from inside a call the game made.
#include <string>
#include <string_view>

namespace eng {

enum class ShowResult { Failed, Skipped, Finished };

class VideoAdsListener {
public:
    virtual ~VideoAdsListener() = default;
    virtual void OnVideoReady(const std::string& /*placementId*/) {}
    virtual void OnVideoError(const std::string& /*message*/) {}
    virtual void OnVideoStart(const std::string& /*placementId*/) {}
    virtual void OnVideoFinish(const std::string& placementId, ShowResult result) = 0;
};

class VideoAdsClient {
public:
    virtual ~VideoAdsClient() = default;

    // A listener must be removed before it goes.
    virtual void AddListener(VideoAdsListener& listener) = 0;
    virtual void RemoveListener(VideoAdsListener& listener) = 0;
    virtual void Initialize(std::string gameId, bool testMode) = 0;
    virtual bool IsReady(std::string_view placementId) const = 0;
    // The default placement, or a named one.
    virtual void Show() = 0;
    virtual void Show(std::string_view placementId) = 0;
};

}  // namespace eng
