#include "platform/core/Engine.h"

#include "platform/core/Scene.h"
#include "platform/prefs/PrefStore.h"

namespace eng {

Engine::Engine(EngineConfig config)
    : random_(config.seed),
      prefs_(config.prefs ? std::move(config.prefs) : PrefStore::InMemory()),
      headless_(config.headless),
      watched_(config.watched),
      scenes_(std::make_unique<SceneManager>(*this)) {}

Engine::~Engine() {
    // Scenes first (their objects may still talk to services), then the services, newest
    // first; the store commits last, so nothing written on the way out is lost.
    if (scenes_) UnloadScene(scenes_->active());
    scenes_.reset();
    ClearServices();
    // A failed commit says so on stderr itself; on the way out there is no next frame to retry.
    static_cast<void>(prefs_->Commit());
}

void Engine::SetUpScene(Scene& scene) {
    for (auto& setup : sceneSetups_) setup(scene);
}

void Engine::WakingScene(Scene& scene) {
    for (auto& hook : sceneWakes_) hook(scene);
}

void Engine::UnloadScene(Scene& scene) {
    for (auto& s : services()) s->OnSceneUnload(scene);
    // A failed commit says so and keeps its keys for the next one.
    static_cast<void>(prefs_->Commit());
}

void Engine::Frame(double realDelta) {
    for (auto& s : services()) s->BeginFrame();

    time_.BeginFrame(realDelta);
    Scene& scene = scenes_->active();

    const int steps = time_.TakeFixedSteps();
    for (int i = 0; i < steps; ++i) {
        time_.BeginFixedStep();
        scene.RunFixedStep(static_cast<float>(Time::kFixedDeltaTime));
        time_.EndFixedStep();
    }

    scene.RunStartAndUpdate();
    scene.RunRoutines();
    scene.RunAfterRoutines();
    scene.RunLateUpdate();

    for (auto& s : services()) s->Render(scene);
    scene.RunEndOfFrameRoutines();
    for (auto& s : services()) s->EndFrame(scene);
    scene.ProcessDestroys();
    static_cast<void>(prefs_->Commit());  // a failed one keeps its keys for the next frame
    scenes_->EndOfFrame();
}

::eng::Time& Component::Time() const { return engine().time(); }
::eng::Random& Component::Random() const { return engine().random(); }
PrefStore& Component::Prefs() const { return engine().prefs(); }

}  // namespace eng
