/*
 * Serves both kinds of advertising client from one real-time clock and one screen. Loads and
 * placements carry due times that Tick compares with the present. A show of either kind goes
 * through StartShow and EndShow, and showing_ holds a value between the two, which keeps a second
 * ad off the screen. shownPlacement_ tells the kinds apart: it is empty while an ad object is up.
 * Results are posted to the mailbox instead of being called directly.
 */
#include "platform/ads/HouseAdNetwork.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace eng {

HouseAdNetwork::HouseAdNetwork(Engine& engine, Advertising& mailbox, AdFill fill, HouseAdTimings timings)
    : engine_(engine), mailbox_(mailbox), fill_(fill), timings_(timings) {
    placements_.push_back({std::string(kDefaultPlacement), false});
    placements_.push_back({std::string(kRewardedPlacement), true});
    // Without this the first Tick would measure its step from zero.
    lastTick_ = Now();
}

double HouseAdNetwork::Now() const { return engine_.time().realtimeAsDouble(); }

HouseAdNetwork::Placement* HouseAdNetwork::FindPlacement(std::string_view id) {
    for (Placement& p : placements_)
        if (p.id == id) return &p;
    return nullptr;
}

const HouseAdNetwork::Placement* HouseAdNetwork::FindPlacement(std::string_view id) const {
    return const_cast<HouseAdNetwork*>(this)->FindPlacement(id);
}

// ---- the ad-object client

void HouseAdNetwork::Initialize(std::function<void()> done) {
    // There is nothing to wait for, yet done is still posted, so it does not run inside the
    // caller's own call.
    if (done) mailbox_.Post(std::move(done));
}

std::shared_ptr<InterstitialAd> HouseAdNetwork::CreateInterstitial(std::string unitId) {
    return std::make_shared<InterstitialAd>(*this, std::move(unitId));
}

std::shared_ptr<RewardedAd> HouseAdNetwork::CreateRewarded(std::string unitId) {
    return std::make_shared<RewardedAd>(*this, std::move(unitId));
}

void HouseAdNetwork::Load(AdObject& ad, const AdRequest&) {
    // An ad that is loaded again stops counting as loaded until the new load falls due.
    ad.MarkLoaded(false);
    const double delay = fill_ == AdFill::Slow ? timings_.slowLoadDelay : timings_.loadDelay;
    std::weak_ptr<AdObject> weak = ad.weak_from_this();
    // A second load of the same ad replaces the first.
    std::erase_if(pending_, [&](const PendingLoad& p) { return p.ad.lock().get() == &ad; });
    // With the default timings a load asked for at 10.0 seconds falls due at 11.5, or at 55.0 when
    // the fill is Slow. The weak pointer lets the game drop the ad while it waits.
    pending_.push_back({weak, Now() + delay});
}

void HouseAdNetwork::Show(AdObject& ad) {
    std::weak_ptr<AdObject> weak = ad.weak_from_this();
    if (!ad.IsLoaded() || showing_) {
        // The cause is captured now, since the other ad may be gone by the time the note is
        // delivered.
        PostRewarded(weak, [on = showing_.has_value()](RewardedAd& r) {
            if (r.OnAdFailedToShow) r.OnAdFailedToShow(on ? "Another ad is on screen" : "The ad is not loaded");
        });
        return;
    }
    ad.MarkLoaded(false);  // an ad shows once
    shownObject_ = ad.shared_from_this();
    // An empty placement makes Tick and EndShow treat this show as an ad object's.
    shownPlacement_.clear();
    StartShow(ad.format() == AdObject::Format::Rewarded);
    PostRewarded(weak, [](RewardedAd& r) {
        if (r.OnAdOpening) r.OnAdOpening();
    });
}

// Callers may pass an ad of either format: a note for an interstitial is dropped on delivery, and
// that check is also what makes the cast to RewardedAd valid.
void HouseAdNetwork::PostRewarded(const std::weak_ptr<AdObject>& ad, std::function<void(RewardedAd&)> note) {
    mailbox_.Post([ad, note = std::move(note)] {
        // The game may have let the ad go (its scene ended) before the note arrived.
        if (auto live = ad.lock(); live && live->format() == AdObject::Format::Rewarded)
            note(static_cast<RewardedAd&>(*live));
    });
}

// ---- the video client

void HouseAdNetwork::AddListener(VideoAdsListener& listener) {
    // A listener added twice is kept once, so it hears each note once.
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) listeners_.push_back(&listener);
}

void HouseAdNetwork::RemoveListener(VideoAdsListener& listener) { std::erase(listeners_, &listener); }

void HouseAdNetwork::ToListeners(std::function<void(VideoAdsListener&)> note) {
    // The listeners of the moment of delivery: one removed meanwhile hears nothing.
    mailbox_.Post([this, note = std::move(note)] {
        // Going by index keeps the loop valid when a listener adds another from inside its note,
        // which may move the vector's storage.
        for (size_t i = 0; i < listeners_.size(); ++i) note(*listeners_[i]);
    });
}

void HouseAdNetwork::Initialize(std::string, bool) {
    // Started once; a later start (every match scene asks again) changes nothing.
    if (videosStarted_) return;
    videosStarted_ = true;
    // Until this start Tick passes over every placement, whatever its readyAt.
    for (Placement& p : placements_) p.readyAt = Now() + timings_.videoReadyDelay;
}

bool HouseAdNetwork::IsReady(std::string_view placementId) const {
    const Placement* p = FindPlacement(placementId);
    return p && p->ready;
}

void HouseAdNetwork::Show(std::string_view placementId) {
    Placement* p = FindPlacement(placementId);
    // The notes run later, when the caller's string may be gone, so they capture a copy of the id.
    std::string id(placementId);
    // An unknown placement, one not ready and a busy screen all get the same answer, a posted
    // Failed result.
    if (!p || !p->ready || showing_) {
        ToListeners([id](VideoAdsListener& l) { l.OnVideoFinish(id, ShowResult::Failed); });
        return;
    }
    p->ready = false;
    p->readyAt = Now() + timings_.videoReadyDelay;  // the next one is fetched at once
    shownObject_.reset();
    shownPlacement_ = id;
    StartShow(p->rewarded);
    ToListeners([id](VideoAdsListener& l) { l.OnVideoStart(id); });
}

// ---- the ad on screen

void HouseAdNetwork::StartShow(bool rewarded) {
    HouseAdShowing s;
    s.rewarded = rewarded;
    // Both kinds of Show set shownPlacement_ before calling here, because it is copied into the
    // state the view reads.
    s.placement = shownPlacement_;
    s.serial = serial_++;
    // A zero length does not make an interstitial complete, as complete() also asks for rewarded.
    s.length = rewarded ? timings_.rewardedLength : 0.0;
    showing_ = s;
    rewardPaid_ = false;
    // The presenter runs last, so the view it builds finds showing() already filled in.
    if (presenter_) view_ = presenter_(engine_.activeScene(), *this);
}

// For a rewarded ad Close and Skip divide the time between them: with a length of 15 seconds, at
// 14.9 only Skip works and from 15.0 only Close does. An ad without a reward can be closed at once
// and counts as finished.
void HouseAdNetwork::Close() {
    if (!showing_) return;
    if (showing_->rewarded && !showing_->complete()) return;
    EndShow(true);
}

void HouseAdNetwork::Skip() {
    if (!showing_ || !showing_->rewarded || showing_->complete()) return;
    EndShow(false);
}

// Needs an ad on screen; Close and Skip both check that first. The rewarded flag is read before
// the reset that discards it.
void HouseAdNetwork::EndShow(bool finished) {
    const bool rewarded = showing_->rewarded;
    showing_.reset();
    if (GameObject* view = view_.Get()) view->scene().Destroy(*view);
    view_.Reset();
    if (!shownPlacement_.empty()) {
        const std::string id = shownPlacement_;
        const ShowResult result = finished ? ShowResult::Finished : ShowResult::Skipped;
        ToListeners([id, result](VideoAdsListener& l) { l.OnVideoFinish(id, result); });
    } else if (rewarded) {
        // Only the ad-object client reaches this branch. A placement reports its end through
        // OnVideoFinish alone, with Finished or Skipped as the result.
        PostRewarded(shownObject_, [](RewardedAd& r) {
            if (r.OnAdClosed) r.OnAdClosed();
        });
    }
    shownPlacement_.clear();
    shownObject_.reset();
}

void HouseAdNetwork::Tick() {
    const double now = Now();
    const double step = now - lastTick_;
    lastTick_ = now;

    for (size_t i = 0; i < pending_.size();) {
        // The index moves on only past a load that is not yet due, since erasing one brings the
        // next into its place.
        if (pending_[i].due > now) {
            ++i;
            continue;
        }
        std::weak_ptr<AdObject> weak = pending_[i].ad;
        pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
        std::shared_ptr<AdObject> ad = weak.lock();
        if (!ad) continue;
        // The fill is read again when the load falls due, so a SetFill made during the wait
        // decides the outcome, though the delay stays as it was set.
        if (fill_ == AdFill::None) {
            PostRewarded(weak, [](RewardedAd& r) {
                if (r.OnAdFailedToLoad) r.OnAdFailedToLoad("No fill");
            });
        } else {
            ad->MarkLoaded(true);
            PostRewarded(weak, [](RewardedAd& r) {
                if (r.OnAdLoaded) r.OnAdLoaded();
            });
        }
    }

    for (Placement& p : placements_) {
        if (!videosStarted_ || p.ready || p.readyAt < 0.0 || p.readyAt > now) continue;
        if (fill_ == AdFill::None) {
            // Each placement reports for itself, so with both unfilled a listener hears this error
            // twice.
            ToListeners([](VideoAdsListener& l) { l.OnVideoError("No fill"); });
            p.readyAt = -1.0;  // said once; nothing more will come
            continue;
        }
        p.ready = true;
        std::string id = p.id;
        ToListeners([id](VideoAdsListener& l) { l.OnVideoReady(id); });
    }

    if (!showing_) return;
    // The reward falls on the step that crosses the end: with a length of 15, going from 14.98 to
    // 15.03 pays it, and later steps find the video already complete. A placement's video posts no
    // reward here.
    const bool wasComplete = showing_->complete();
    showing_->elapsed += step;
    if (showing_->rewarded && !wasComplete && showing_->complete() && !rewardPaid_ && shownPlacement_.empty()) {
        rewardPaid_ = true;
        PostRewarded(shownObject_, [](RewardedAd& r) {
            if (r.OnUserEarnedReward) r.OnUserEarnedReward({"coins", 1.0});
        });
    }
    // A scene change took the view with it: draw it again in the scene now on screen.
    if (!view_ && presenter_) view_ = presenter_(engine_.activeScene(), *this);
}

void HouseAdNetwork::OnSceneUnload(Scene& scene) {
    // Only the reference is dropped, with no Destroy, as the view goes with its scene. A view in
    // another scene is kept.
    if (GameObject* view = view_.Get(); view && &view->scene() == &scene) view_.Reset();
}

}  // namespace eng
