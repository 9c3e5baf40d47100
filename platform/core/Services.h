#pragma once
// Services hang off the Engine (they outlive scenes: input, audio, renderer, the store) or off
// a Scene (they die with it: physics, navigation, animation). The frame calls their hooks at
// fixed points; see Engine::Frame for the order.
#include <atomic>
#include <cassert>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

// The window forwards every platform event to the engine services; only platform code that
// includes SDL can look inside one.
union SDL_Event;

namespace eng {

class Scene;

inline size_t NextServiceTypeId() {
    static std::atomic<size_t> next{0};
    return next++;
}
template <class T>
size_t ServiceTypeId() {
    static const size_t id = NextServiceTypeId();
    return id;
}

// The services of one owner (the engine and each scene derive from it): one of each type,
// found by type in constant time, their hooks run in the order they were added. They go newest
// first, so a service may still use the ones added before it while it is torn down.
template <class Base>
class ServiceRegistry {
public:
    ServiceRegistry() = default;
    ~ServiceRegistry() { ClearServices(); }
    ServiceRegistry(const ServiceRegistry&) = delete;
    ServiceRegistry& operator=(const ServiceRegistry&) = delete;

    template <class S, class... Args>
    S& AddService(Args&&... args) {
        const size_t id = ServiceTypeId<S>();
        if (byId_.size() <= id) byId_.resize(id + 1, nullptr);
        assert(!byId_[id] && "service installed twice");
        auto owned = std::make_unique<S>(std::forward<Args>(args)...);
        S& ref = *owned;
        byId_[id] = owned.get();
        list_.push_back(std::move(owned));
        return ref;
    }
    template <class S>
    S* FindService() const {
        const size_t id = ServiceTypeId<S>();
        return id < byId_.size() ? static_cast<S*>(byId_[id]) : nullptr;
    }
    template <class S>
    S& Service() const {
        S* s = FindService<S>();
        assert(s && "service not installed");
        return *s;
    }

protected:
    const std::vector<std::unique_ptr<Base>>& services() const { return list_; }
    void ClearServices() {
        while (!list_.empty()) list_.pop_back();
        byId_.clear();
    }

private:
    std::vector<std::unique_ptr<Base>> list_;
    std::vector<Base*> byId_;
};

class SceneService {
public:
    virtual ~SceneService() = default;
    // After the FixedUpdate callbacks of one fixed step (the physics step and its contacts).
    virtual void FixedStep(float /*dt*/) {}
    // After the routines have resumed: navigation agents, animators, inverse kinematics, cloth.
    virtual void AfterRoutines() {}
    // When a dormant scene wakes, before any of its objects do.
    virtual void OnSceneWake() {}
};

class EngineService {
public:
    virtual ~EngineService() = default;
    // First thing in a frame: pump events, read input.
    virtual void BeginFrame() {}
    // One platform event, read by the window during its BeginFrame (never headless).
    virtual void OnEvent(const SDL_Event& /*event*/) {}
    // Draw the active scene (cameras, canvases, overlay).
    virtual void Render(Scene& /*scene*/) {}
    // After the end-of-frame routines: screen captures, presenting.
    virtual void EndFrame(Scene& /*scene*/) {}
    // A scene is about to be torn down; drop anything that points into it.
    virtual void OnSceneUnload(Scene& /*scene*/) {}
};

}  // namespace eng
