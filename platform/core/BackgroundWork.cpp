#include "platform/core/BackgroundWork.h"

namespace eng {

BackgroundWork::Job& BackgroundWork::Job::operator=(Job&& other) noexcept {
    if (this != &other) {
        Finish();
        state_ = std::move(other.state_);
    }
    return *this;
}

void BackgroundWork::Job::Finish() {
    if (!state_) return;
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        --state_->running;
    }
    state_->idle.notify_all();
    state_.reset();
}

BackgroundWork::Job BackgroundWork::Begin() {
    std::lock_guard<std::mutex> lock(state_->mutex);
    ++state_->running;
    return Job(state_);
}

void BackgroundWork::WaitUntilIdle() const {
    std::unique_lock<std::mutex> lock(state_->mutex);
    state_->idle.wait(lock, [this] { return state_->running == 0; });
}

int BackgroundWork::running() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->running;
}

}  // namespace eng
