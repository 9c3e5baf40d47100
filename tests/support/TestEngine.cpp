/*
 * Wraps one headless engine whose randomness and saved values the caller chooses. Load goes
 * through Register, and both Step functions move the clock only by whole frames.
 */
#include "tests/support/TestEngine.h"

#include <stdexcept>

namespace testsupport {

TestEngine::TestEngine(uint64_t seed, std::unique_ptr<eng::PrefStore> prefs) {
    eng::EngineConfig config;
    config.seed = seed;
    config.prefs = std::move(prefs);
    config.headless = true;
    engine_ = std::make_unique<eng::Engine>(std::move(config));
}

std::string TestEngine::Register(std::function<void(eng::Scene&)> build, int buildIndex) {
    std::string name = "test-scene-" + std::to_string(++sceneCount_);
    // Calling an empty std::function throws, so a missing builder is replaced by one that adds
    // nothing.
    engine_->scenes().Register(buildIndex, name, build ? std::move(build) : [](eng::Scene&) {});
    return name;
}

eng::Scene& TestEngine::Load(std::function<void(eng::Scene&)> build, int buildIndex) {
    std::string name = Register(std::move(build), buildIndex);
    if (!engine_->scenes().LoadNow(name)) throw std::logic_error("the test scene " + name + " did not load");
    return scene();
}

void TestEngine::Step(int frames, double dt) {
    for (int i = 0; i < frames; ++i) engine_->Frame(dt);
}

void TestEngine::StepSeconds(double seconds, double dt) {
    // Measured from the present reading, so earlier frames don't count; the 1e-9 slack keeps
    // rounding from costing an extra frame.
    double start = engine_->time().realtimeAsDouble();
    while (engine_->time().realtimeAsDouble() - start < seconds - 1e-9) engine_->Frame(dt);
}

}  // namespace testsupport
