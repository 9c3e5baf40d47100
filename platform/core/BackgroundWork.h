#pragma once
// The work an engine has running on worker threads on its behalf (a navigation mesh being
// built while a scene loads, ...). The frame never waits for it. Whoever steps the frames by
// hand (a test, a tool) can block until it is done, instead of stepping frames against the
// clock until it happens to be.
#include <condition_variable>
#include <memory>
#include <mutex>

namespace eng {

class BackgroundWork {
    struct State {
        std::mutex mutex;
        std::condition_variable idle;
        int running = 0;
    };

public:
    // Held by the work while it runs: it counts as done once finished or destroyed. Any thread.
    class Job {
    public:
        Job() = default;
        Job(Job&& other) noexcept = default;
        Job& operator=(Job&& other) noexcept;
        ~Job() { Finish(); }
        void Finish();

    private:
        friend class BackgroundWork;
        explicit Job(std::shared_ptr<State> state) : state_(std::move(state)) {}
        std::shared_ptr<State> state_;
    };

    Job Begin();
    // Blocks until no job is running (returns at once when none is).
    void WaitUntilIdle() const;
    int running() const;

private:
    // Shared with the jobs, so that one finishing after its engine is gone touches nothing freed.
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace eng
