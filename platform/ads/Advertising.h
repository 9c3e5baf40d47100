#pragma once
// The advertising clients of the engine, found by the game through this service: one client
// of each kind (AdObjects.h, VideoAds.h), and the mailbox that brings their notifications to
// the frame thread. A network may post from any thread; the notes are run at the start of the
// next frame, in the order they were posted.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/ads/AdFill.h"
#include "platform/ads/AdObjects.h"
#include "platform/ads/VideoAds.h"
#include "platform/core/Services.h"

namespace eng {

class Engine;
class HouseAdNetwork;

class Advertising final : public EngineService {
public:
    AdObjectsClient* objects() const { return objects_; }
    VideoAdsClient* videos() const { return videos_; }
    HouseAdNetwork* house() const { return house_; }

    // Any thread.
    void Post(std::function<void()> note);
    // The networks' time goes on, then every note posted so far is delivered.
    void BeginFrame() override;
    void OnSceneUnload(Scene& scene) override;

private:
    friend Advertising& InstallAdvertising(Engine& engine, AdFill fill);
    std::unique_ptr<HouseAdNetwork> houseOwned_;
    HouseAdNetwork* house_ = nullptr;
    AdObjectsClient* objects_ = nullptr;
    VideoAdsClient* videos_ = nullptr;
    std::mutex mutex_;
    std::vector<std::function<void()>> posted_;
    std::vector<std::function<void()>> delivering_;
};

// Installs the clients, both served by the house network, unless the engine has them already.
Advertising& InstallAdvertising(Engine& engine, AdFill fill = AdFill::Fill);

}  // namespace eng
