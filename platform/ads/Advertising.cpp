/*
 * Brings notifications to the frame thread and installs one house network as the client of both
 * kinds. Each frame the network's Tick runs before delivery, so the notes it posts go out in that
 * same frame.
 */
#include "platform/ads/Advertising.h"

#include "platform/ads/HouseAdNetwork.h"
#include "platform/core/Engine.h"

namespace eng {

std::optional<AdFill> ParseAdFill(std::string_view text) {
    if (text == "fill") return AdFill::Fill;
    if (text == "none") return AdFill::None;
    if (text == "slow") return AdFill::Slow;
    return std::nullopt;
}

void Advertising::Post(std::function<void()> note) {
    std::lock_guard lock(mutex_);
    posted_.push_back(std::move(note));
}

void Advertising::BeginFrame() {
    if (house_) house_->Tick();
    {
        // The lock covers only the swap. Post takes the same mutex, so a note that posts would
        // deadlock if the notes ran under it.
        std::lock_guard lock(mutex_);
        if (posted_.empty()) return;
        delivering_.swap(posted_);
    }
    // A note may post more (a closed ad asks for the next one): those wait for the next frame.
    for (auto& note : delivering_) note();
    delivering_.clear();
}

void Advertising::OnSceneUnload(Scene& scene) {
    if (house_) house_->OnSceneUnload(scene);
}

Advertising& InstallAdvertising(Engine& engine, AdFill fill) {
    // A second call returns the service already installed and does not apply its fill argument.
    if (Advertising* existing = engine.FindService<Advertising>()) return *existing;
    Advertising& ads = engine.AddService<Advertising>();
    ads.houseOwned_ = std::make_unique<HouseAdNetwork>(engine, ads, fill);
    ads.house_ = ads.houseOwned_.get();
    ads.objects_ = ads.house_;
    ads.videos_ = ads.house_;
    return ads;
}

}  // namespace eng
