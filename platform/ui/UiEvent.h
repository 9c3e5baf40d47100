#pragma once
// A list of listeners called in the order they were added: a button's click, a slider's
// change. Calling allocates nothing; a listener added while the event runs waits for the next.
#include <functional>
#include <vector>

namespace eng {

template <class... Args>
class UiEvent {
public:
    void AddListener(std::function<void(Args...)> f) {
        if (f) listeners_.push_back(std::move(f));
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }
    void Invoke(Args... args) {
        const size_t n = listeners_.size();
        for (size_t i = 0; i < n && i < listeners_.size(); ++i) listeners_[i](args...);
    }

private:
    std::vector<std::function<void(Args...)>> listeners_;
};

}  // namespace eng
