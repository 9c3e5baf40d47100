/*
 * Keeps one running scene and at most one being built. A load request builds its scene dormant in
 * pending_, where a builder coroutine fills it step by step while active_ keeps running.
 * EndOfFrame drives those steps and calls Switch, which tears down the old scene before the new
 * one wakes; LoadNow does the same at once.
 */
#include "platform/core/SceneManager.h"

#include <cassert>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace eng {

SceneBuild& SceneBuild::operator=(SceneBuild&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

// True means the builder suspended again with work left. A finished or moved-from build returns
// false, so calling again is harmless.
bool SceneBuild::Step() {
    if (!h_ || h_.done()) return false;
    h_.resume();
    return !h_.done();
}

namespace {
// The builder is taken by value so the coroutine frame holds its own copy: the body first runs at
// the first Step, after this call has returned.
SceneBuild RunPlain(std::function<void(Scene&)> builder, Scene& scene) {
    builder(scene);
    co_return;
}
}  // namespace

SceneManager::SceneManager(Engine& engine) : engine_(engine) {
    // Until a scene is loaded the engine runs an empty one.
    active_ = std::make_unique<Scene>(engine_, -1, "empty");
}

SceneManager::~SceneManager() {
    pending_.reset();
    active_.reset();
}

void SceneManager::Register(int buildIndex, std::string name, SceneBuilder builder) {
    assert(!Lookup(name) && (buildIndex < 0 || !Lookup(buildIndex)));
    entries_.push_back({buildIndex, std::move(name), std::move(builder)});
}

void SceneManager::Register(int buildIndex, std::string name, std::function<void(Scene&)> builder) {
    Register(buildIndex, std::move(name),
             SceneBuilder{[b = std::move(builder)](Scene& s) { return RunPlain(b, s); }});
}

const SceneManager::Entry* SceneManager::Lookup(int buildIndex) const {
    // Name-only scenes may share a negative index, so none is found by it.
    if (buildIndex < 0) return nullptr;
    for (const Entry& e : entries_)
        if (e.buildIndex == buildIndex) return &e;
    return nullptr;
}

const SceneManager::Entry* SceneManager::Lookup(std::string_view name) const {
    for (const Entry& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

std::vector<std::string> SceneManager::Names() const {
    std::vector<std::string> out;
    for (const Entry& e : entries_) out.push_back(e.name);
    return out;
}

// Replaces a load still pending.
void SceneManager::StartPending(const Entry& e, std::shared_ptr<AsyncOperation> op) {
    auto p = std::make_unique<Pending>();
    p->entry = &e;
    p->scene = std::make_unique<Scene>(engine_, e.buildIndex, e.name);
    // Must precede the set-up and the builder, or objects would wake as they are made.
    p->scene->awake_ = false;
    engine_.SetUpScene(*p->scene);
    p->build = std::make_unique<SceneBuild>(e.builder(*p->scene));
    p->async = op != nullptr;
    p->op = std::move(op);
    pending_ = std::move(p);
}

bool SceneManager::LoadScene(int buildIndex) {
    const Entry* e = Lookup(buildIndex);
    if (!e) return false;
    StartPending(*e, nullptr);
    return true;
}

bool SceneManager::LoadScene(std::string_view name) {
    const Entry* e = Lookup(name);
    if (!e) return false;
    StartPending(*e, nullptr);
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    const Entry* e = Lookup(buildIndex);
    if (!e) return nullptr;
    auto op = std::make_shared<AsyncOperation>();
    StartPending(*e, op);
    return op;
}

bool SceneManager::LoadNow(const Entry* e) {
    if (!e) return false;
    StartPending(*e, nullptr);
    while (pending_->build->Step()) {
    }
    Switch();
    return true;
}

bool SceneManager::LoadNow(int buildIndex) { return LoadNow(Lookup(buildIndex)); }
bool SceneManager::LoadNow(std::string_view name) { return LoadNow(Lookup(name)); }

void SceneManager::EndOfFrame() {
    if (!pending_) return;
    if (!pending_->async) {
        while (pending_->build->Step()) {
        }
        Switch();
        return;
    }
    Pending& p = *pending_;
    // One step per frame: a builder that yields 0.5 shows 0.45. Once it has finished, Step keeps
    // returning false, so each later frame just checks allowSceneActivation again.
    if (p.build->Step()) {
        p.op->progress_ = 0.9f * p.build->progress();
        return;
    }
    p.op->progress_ = 0.9f;
    if (p.op->allowSceneActivation) Switch();
}

void SceneManager::Switch() {
    // Emptied first, so a load requested while the new scene wakes lands in pending_ and is kept
    // for a later EndOfFrame.
    std::unique_ptr<Pending> p = std::move(pending_);
    // Services drop their pointers into the old scene while it still exists.
    engine_.UnloadScene(*active_);
    active_.reset();
    active_ = std::move(p->scene);
    engine_.time().MarkLevelLoad();
    engine_.WakingScene(*active_);
    active_->Wake();
    // Done is reported only after Wake has returned; a plain load has no operation.
    if (p->op) {
        p->op->progress_ = 1.0f;
        p->op->done_ = true;
    }
}

}  // namespace eng
