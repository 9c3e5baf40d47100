#pragma once
// Scenes by build index (0 the menu, 1 the match) and by name, each made by a builder.
//
// LoadScene switches at the end of the frame. LoadSceneAsync builds the next scene dormant,
// one builder step per frame, while the current scene plays on; its progress climbs to 0.9
// and stays there while allowSceneActivation is false; once allowed, the old scene is torn
// down and every object of the new one wakes in creation order. Only the preference store
// (an engine service) survives the switch.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Engine;
class Scene;

// A builder written as a coroutine may `co_yield` its progress (0..1) between steps, so that
// a background load spreads its work over frames; a step that waits for a worker thread yields
// until the work is done.
class SceneBuild {
public:
    struct promise_type {
        float progress = 0.0f;
        SceneBuild get_return_object() { return SceneBuild{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(float p) {
            progress = p;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    SceneBuild(SceneBuild&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    SceneBuild& operator=(SceneBuild&& o) noexcept;
    ~SceneBuild() {
        if (h_) h_.destroy();
    }
    // Runs the next step; false once the builder has finished.
    bool Step();
    float progress() const { return h_ ? h_.promise().progress : 1.0f; }

private:
    explicit SceneBuild(std::coroutine_handle<promise_type> h) : h_(h) {}
    std::coroutine_handle<promise_type> h_;
};

using SceneBuilder = std::function<SceneBuild(Scene&)>;

class AsyncOperation {
public:
    // 0..0.9 while building, 0.9 while held, 1 once the scene is active.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    float progress_ = 0.0f;
    bool done_ = false;
};

class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    // buildIndex < 0 registers a scene reachable by name only.
    void Register(int buildIndex, std::string name, SceneBuilder builder);
    // For builders that need no steps.
    void Register(int buildIndex, std::string name, std::function<void(Scene&)> builder);
    bool Has(int buildIndex) const { return Lookup(buildIndex) != nullptr; }
    bool Has(std::string_view name) const { return Lookup(name) != nullptr; }
    std::vector<std::string> Names() const;

    // Both take effect at the end of the current frame; an unknown index or name is refused.
    [[nodiscard]] bool LoadScene(int buildIndex);
    [[nodiscard]] bool LoadScene(std::string_view name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    Scene& active() const { return *active_; }
    bool loading() const { return pending_ != nullptr; }

    // Engine side: builds and wakes a scene at once (start-up, tests). False when unknown.
    [[nodiscard]] bool LoadNow(int buildIndex);
    [[nodiscard]] bool LoadNow(std::string_view name);
    // Engine side: end of frame — advance a background build and switch scenes when due.
    void EndOfFrame();

private:
    struct Entry {
        int buildIndex;
        std::string name;
        SceneBuilder builder;
    };
    struct Pending {
        const Entry* entry;
        std::unique_ptr<Scene> scene;
        std::unique_ptr<SceneBuild> build;
        std::shared_ptr<AsyncOperation> op;
        bool async;
    };
    const Entry* Lookup(int buildIndex) const;
    const Entry* Lookup(std::string_view name) const;
    void StartPending(const Entry& e, std::shared_ptr<AsyncOperation> op);
    [[nodiscard]] bool LoadNow(const Entry* e);
    void Switch();

    Engine& engine_;
    std::vector<Entry> entries_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Pending> pending_;
};

}  // namespace eng
