#pragma once
// A headless engine for tests: in-memory store (unless one is given), a fixed seed, exact
// frame steps, and scenes built from a lambda.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Behaviours.h"

namespace testsupport {

class TestEngine {
public:
    explicit TestEngine(uint64_t seed = 1, std::unique_ptr<eng::PrefStore> prefs = nullptr);

    eng::Engine& engine() { return *engine_; }
    eng::Scene& scene() { return engine_->activeScene(); }
    eng::Time& time() { return engine_->time(); }
    eng::PrefStore& prefs() { return engine_->prefs(); }

    // Registers a scene made by `build` and makes it the active scene at once.
    eng::Scene& Load(std::function<void(eng::Scene&)> build = {}, int buildIndex = -1);
    // Registers a scene without loading it; returns its name.
    std::string Register(std::function<void(eng::Scene&)> build, int buildIndex = -1);

    // Runs whole frames of exactly `dt` seconds each.
    void Step(int frames = 1, double dt = 1.0 / 30.0);
    // Runs frames of `dt` until at least `seconds` of real time have passed.
    void StepSeconds(double seconds, double dt = 1.0 / 30.0);

private:
    std::unique_ptr<eng::Engine> engine_;
    int sceneCount_ = 0;
};

// A behaviour whose callbacks are lambdas; handy for small fixtures.
class Probe : public eng::Behaviour {
public:
    std::function<void()> onAwake, onEnable, onStart, onUpdate, onLateUpdate, onFixedUpdate, onDisable, onDestroy;
    void Awake() override { Call(onAwake); }
    void OnEnable() override { Call(onEnable); }
    void Start() override { Call(onStart); }
    void Update() override { Call(onUpdate); }
    void LateUpdate() override { Call(onLateUpdate); }
    void FixedUpdate() override { Call(onFixedUpdate); }
    void OnDisable() override { Call(onDisable); }
    void OnDestroy() override { Call(onDestroy); }

private:
    static void Call(const std::function<void()>& f) {
        if (f) f();
    }
};

}  // namespace testsupport
