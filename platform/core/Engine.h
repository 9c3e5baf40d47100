#pragma once
// The engine: the services that outlive a scene (time, random, the preference store, and the
// presentation services installed by platform/app), the scene manager, and the frame.
// Several engines can live side by side in one process (tests do that); nothing is global.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/BackgroundWork.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/Services.h"
#include "platform/core/Time.h"

namespace eng {

class PrefStore;
class Scene;

struct EngineConfig {
    uint64_t seed = 1;
    // The save store; an in-memory one when null.
    std::unique_ptr<PrefStore> prefs;
    // No window, no GPU, no audio device: every service keeps the same state without them.
    bool headless = true;
    // Somebody looks at what this run shows. A run nobody watches (a batch of simulated
    // matches) skips what only shows: the HUD's drawing, poses bent by IK, cloth, walls fading
    // out of the camera's way. What happens in the match is the same either way.
    bool watched = true;
};

class Engine : public ServiceRegistry<EngineService> {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    ::eng::Time& time() { return time_; }
    const ::eng::Time& time() const { return time_; }
    ::eng::Random& random() { return random_; }
    PrefStore& prefs() { return *prefs_; }
    ObjectTable& objects() { return objects_; }
    SceneManager& scenes() { return *scenes_; }
    Scene& activeScene() { return scenes_->active(); }
    bool headless() const { return headless_; }
    bool watched() const { return watched_; }
    void SetWatched(bool watched) { watched_ = watched; }
    ::eng::Screen& screen() { return screen_; }
    const ::eng::Screen& screen() const { return screen_; }
    // What runs on worker threads for this engine's scenes.
    BackgroundWork& background() { return background_; }

    // Hands a platform event to every engine service, in the order they were added.
    void DispatchEvent(const SDL_Event& event) {
        for (auto& s : services()) s->OnEvent(event);
    }

    // Engine services (AddService, FindService, Service): from ServiceRegistry.

    // Called for every new scene before its builder runs (installs physics, navigation, ...).
    void AddSceneSetup(std::function<void(Scene&)> setup) { sceneSetups_.push_back(std::move(setup)); }
    // Called for every scene once it is built and the old one is gone, just before its objects
    // wake (a run that replays matches seeds each one here).
    void AddSceneWake(std::function<void(Scene&)> hook) { sceneWakes_.push_back(std::move(hook)); }

    // One whole frame that took `realDelta` seconds of wall-clock time:
    //  1 input   2 time   3 fixed steps (FixedUpdate, physics, contacts)   4 Start, Update
    //  5 routines   6 navigation, animation, IK, cloth   7 LateUpdate
    //  8 render, end-of-frame routines, captures, destruction, store commit, scene change.
    void Frame(double realDelta);

    void Quit(int exitCode = 0) {
        quitRequested_ = true;
        exitCode_ = exitCode;
    }
    bool quitRequested() const { return quitRequested_; }
    int exitCode() const { return exitCode_; }

    // Scene manager side.
    void SetUpScene(Scene& scene);
    void WakingScene(Scene& scene);
    void UnloadScene(Scene& scene);

private:
    ObjectTable objects_;  // first in, last out: every Ref outlives the objects it names
    ::eng::Time time_;
    ::eng::Random random_;
    std::unique_ptr<PrefStore> prefs_;
    bool headless_;
    bool watched_;
    ::eng::Screen screen_;
    BackgroundWork background_;
    std::vector<std::function<void(Scene&)>> sceneSetups_;
    std::vector<std::function<void(Scene&)>> sceneWakes_;
    std::unique_ptr<SceneManager> scenes_;
    bool quitRequested_ = false;
    int exitCode_ = 0;
};

}  // namespace eng
