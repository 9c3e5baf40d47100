/*
 * Owns the game objects and runs their life: creation, activation, frame callbacks, routines and
 * destruction. Objects made before the scene wakes, or inside a build, are held, and FlushHeld
 * wakes them together. Later changes of state go through RefreshActive, and SyncBehaviour turns
 * them into paired OnEnable and OnDisable calls. Destroy merely queues; ProcessDestroys runs the
 * last callbacks, then clears the raw pointers out of the working lists, and frees the memory
 * last. Callbacks can re-enter nearly all of this, which is why loops go by index and flags are
 * set before the call they guard.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace eng {

Scene::Scene(Engine& engine, int buildIndex, std::string name)
    : engine_(engine), buildIndex_(buildIndex), name_(std::move(name)) {}

Scene::~Scene() {
    DestroyAllNow();
    // Services go after the objects: components unregister from them while being destroyed.
    ClearServices();
}

// ---------------------------------------------------------------------------------------------
// Creation

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    assert(!tearingDown_);
    std::unique_ptr<GameObject> owned{new GameObject};
    GameObject& go = *owned;
    go.name = std::move(name);
    go.scene_ = this;
    go.creationIndex_ = nextCreationIndex_++;
    // A Ref taken while the table is unset comes out empty, so the object is registered before
    // other code can see it.
    go.table_ = &engine_.objects();
    go.slot_ = go.table_->Add(&go, go.generation_);

    auto t = std::make_unique<Transform>();
    t->gameObject_ = &go;
    // The transform is wired up by hand instead of through AttachComponent, and counts as awoken
    // from the start because it has no Awake to run.
    t->awoken_ = true;
    t->table_ = go.table_;
    t->slot_ = go.table_->Add(t.get(), t->generation_);
    go.transform_ = t.get();
    go.components_.push_back(std::move(t));

    if (parent) {
        assert(&parent->scene() == this);
        go.transform_->parent_ = parent;
        parent->children_.push_back(go.transform_);
    } else {
        roots_.push_back(&go);
    }
    objects_.push_back(std::move(owned));
    ++liveObjects_;

    // A held object stays inactive, so components added to it wait for FlushHeld. Otherwise the
    // object becomes active here, and components added later wake as they are attached.
    if (!awake_ || buildDepth_ > 0) {
        go.held_ = true;
        held_.push_back(&go);
    } else {
        RefreshActive(go);
    }
    return go;
}

GameObject& Scene::Instantiate(const Template& t, Vector3 position, Quaternion rotation, Transform* parent) {
    // The build bracket delays Awake until the components, parent and pose are all in place.
    // Without it, a component added by t.build could wake with no parent and the wrong position.
    BeginBuild();
    GameObject& go = CreateObject(t.name);
    if (t.build) t.build(go);
    if (parent) go.transform().SetParent(parent, false);
    go.transform().SetPositionAndRotation(position, rotation);
    EndBuild();
    return go;
}

GameObject& Scene::Instantiate(const Template& t, Transform* parent) {
    BeginBuild();
    GameObject& go = CreateObject(t.name);
    if (t.build) t.build(go);
    if (parent) go.transform().SetParent(parent, false);
    EndBuild();
    return go;
}

void Scene::EndBuild() {
    assert(buildDepth_ > 0);
    // Builds can nest, and the outermost one does the flush. In a scene that is not awake yet, the
    // objects stay held until Wake.
    if (--buildDepth_ == 0 && awake_) FlushHeld();
}

void Scene::Wake() {
    if (awake_) return;
    awake_ = true;
    // Services hear of the wake before the held objects do. awake_ is already set, so an object
    // that a service creates here outside a build is not held.
    for (auto& s : services()) s->OnSceneWake();
    FlushHeld();
}

bool Scene::ChainActive(const GameObject& go) const {
    // Walks the raw flags up to the root instead of trusting the parent's activeInHierarchy_,
    // which may not have been worked out yet when parent and child are in the same batch.
    for (const Transform* t = go.transform_; t; t = t->parent_) {
        const GameObject& o = t->gameObject();
        if (!o.activeSelf_ || o.held_ || o.dead_) return false;
    }
    return true;
}

void Scene::FlushHeld() {
    std::vector<GameObject*> batch;
    // Taking the list first lets an Awake hold new objects without disturbing the vector being
    // walked.
    batch.swap(held_);
    for (GameObject* go : batch) go->held_ = false;
    // Flags first, for the whole batch, so that every Awake sees the final hierarchy state.
    for (GameObject* go : batch) go->activeInHierarchy_ = awake_ && !tearingDown_ && ChainActive(*go);
    // The flag is read again at each turn: if the Awake of one object switches off a later one in
    // the batch, that one is not woken now.
    for (GameObject* go : batch)
        if (go->activeInHierarchy_) WakeObject(*go);
    if (held_.empty()) {
        batch.clear();
        held_.swap(batch);  // keep the capacity for the next build
    }
}

void Scene::OnComponentAttached(GameObject& go, Component& c) {
    c.table_ = &engine_.objects();
    c.slot_ = c.table_->Add(&c, c.generation_);
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        // The mask decides which phase lists the behaviour joins. It joins them even while
        // inactive, and ProcessDestroys takes it out.
        uint32_t m = b->callbacks_;
        if (m & kCallFixedUpdate) fixedUpdates_.push_back(b);
        if (m & kCallUpdate) updates_.push_back(b);
        if (m & kCallLateUpdate) lateUpdates_.push_back(b);
        if (m & kCallOnGUI) onGuis_.push_back(b);
        // On an active object, Awake and OnEnable run inside the attaching call. On an inactive
        // one awoken_ stays false, and WakeObject catches up later.
        if (go.activeInHierarchy_) {
            b->awoken_ = true;
            b->Awake();
            SyncBehaviour(*b);
        }
    } else if (go.activeInHierarchy_) {
        c.awoken_ = true;
    }
}

// ---------------------------------------------------------------------------------------------
// Activation

bool Scene::ShouldBeActive(const GameObject& go) const {
    if (!awake_ || tearingDown_ || go.held_ || go.dead_ || !go.activeSelf_) return false;
    const Transform* p = go.transform_->parent_;
    // Reads the parent's cached flag, so the parent has to be up to date before its children are
    // asked.
    return p ? p->gameObject().activeInHierarchy_ : true;
}

void Scene::MarkChanged(GameObject& go, bool active) {
    // The flag is set before the children are visited, since ShouldBeActive reads it. A child that
    // is switched off itself does not change, and its subtree is skipped. No callbacks run during
    // this walk, so the child lists hold still.
    go.activeInHierarchy_ = active;
    changeStack_.push_back(&go);
    for (Transform* child : go.transform_->children_) {
        GameObject& c = child->gameObject();
        bool should = ShouldBeActive(c);
        if (should != c.activeInHierarchy_) MarkChanged(c, should);
    }
}

void Scene::RefreshActive(GameObject& root) {
    bool should = ShouldBeActive(root);
    if (should == root.activeInHierarchy_) return;  // nothing below can change either
    // Nested calls share changeStack_, each working on its own stretch. If the outer call holds
    // entries 0 to 2 and a callback triggers a nested one, that one appends from 3 and cuts the
    // stack back to 3 when done.
    const size_t begin = changeStack_.size();
    MarkChanged(root, should);
    const size_t end = changeStack_.size();
    // Callbacks may change the hierarchy again; each object is handled by its state now.
    for (size_t i = begin; i < end; ++i) {
        GameObject& go = *changeStack_[i];
        if (go.activeInHierarchy_) {
            WakeObject(go);
        } else {
            for (size_t k = 0; k < go.components_.size(); ++k)
                if (auto* b = dynamic_cast<Behaviour*>(go.components_[k].get())) {
                    // Deactivating an object ends its routines, before OnDisable runs. Disabling
                    // just the behaviour through SetEnabled leaves them going.
                    StopRoutines(*b);
                    SyncBehaviour(*b);
                }
        }
    }
    changeStack_.resize(begin);
}

// Gives components that have not woken their Awake, then brings the enabled state of behaviours up
// to date. If an Awake switches its own object off, the loop ends and the remaining components
// wait for the next activation.
void Scene::WakeObject(GameObject& go) {
    // Index loop: an Awake may add components to its own object.
    for (size_t i = 0; i < go.components_.size() && go.activeInHierarchy_; ++i) {
        Component& c = *go.components_[i];
        if (c.destroyed_) continue;
        auto* b = dynamic_cast<Behaviour*>(&c);
        if (!c.awoken_) {
            // Set before the call, so that a re-entrant wake cannot run Awake twice.
            c.awoken_ = true;
            if (b) b->Awake();
        }
        if (b) SyncBehaviour(*b);
    }
}

void Scene::SyncBehaviour(Behaviour& b) {
    bool desired = b.enabled_ && b.awoken_ && !b.destroyed_ && b.gameObject_->activeInHierarchy_;
    // live_ is the state last reported to the behaviour. Comparing with it makes repeated calls
    // harmless and keeps OnEnable and OnDisable alternating.
    if (desired == b.live_) return;
    b.live_ = desired;
    if (desired) {
        if (!b.started_) {
            // Set even when the behaviour is already queued, because RunStarts may have passed
            // over it while it was off. startQueued_ prevents a second entry when it is toggled
            // before its Start.
            startsPending_ = true;
            if (!b.startQueued_) {
                b.startQueued_ = true;
                startQueue_.push_back(&b);
            }
        }
        b.OnEnable();
    } else {
        b.OnDisable();
    }
}

void Scene::LeaveRoots(GameObject& go) { std::erase(roots_, &go); }

void Scene::JoinRoots(GameObject& go) {
    // The search keeps an object from being listed as a root twice.
    if (std::find(roots_.begin(), roots_.end(), &go) == roots_.end()) roots_.push_back(&go);
}

int Scene::RootIndexOf(const GameObject& go) const {
    auto it = std::find(roots_.begin(), roots_.end(), &go);
    return it == roots_.end() ? -1 : static_cast<int>(it - roots_.begin());
}

void Scene::SetRootIndex(GameObject& go, int index) {
    std::erase(roots_, &go);
    // Clamped after the removal: with three roots, two remain, so the highest index is 2, the end
    // of the list.
    index = std::clamp(index, 0, static_cast<int>(roots_.size()));
    roots_.insert(roots_.begin() + index, &go);
}

// ---------------------------------------------------------------------------------------------
// Lookups

GameObject* Scene::FindWithTag(std::string_view tag) const {
    // Returns the earliest created match. Inactive objects, held ones included, are passed over.
    for (const auto& o : objects_)
        if (o && !o->dead_ && o->activeInHierarchy_ && o->tag == tag) return o.get();
    return nullptr;
}

void Scene::FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
    out.clear();
    for (const auto& o : objects_)
        if (o && !o->dead_ && o->activeInHierarchy_ && o->tag == tag) out.push_back(o.get());
}

GameObject* Scene::Find(std::string_view name) const {
    for (const auto& o : objects_)
        if (o && !o->dead_ && o->activeInHierarchy_ && o->name == name) return o.get();
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Frame phases

void Scene::RunStarts() {
    // The queue keeps behaviours that were switched off before they started (pools hold many):
    // it is walked again only once one of its entries has come on.
    if (!startsPending_) return;
    // Cleared before the walk, so that a behaviour enabled by one of these Starts can raise it
    // again. If that behaviour sits at an index already passed, it starts in the next walk.
    startsPending_ = false;
    // Index loop: a Start may enable behaviours that join the queue and start in this pass.
    size_t kept = 0;
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Behaviour* b = startQueue_[i];
        if (b->destroyed_) continue;
        if (!b->live_) {
            // Waiting entries are packed to the front in place; kept cannot exceed i, so no unread
            // entry is overwritten. Started and destroyed ones drop out at the resize.
            startQueue_[kept++] = b;  // starts when it is first enabled and active
            continue;
        }
        // Set before Start, so that switching off and on inside it does not queue the behaviour
        // again.
        b->started_ = true;
        b->startQueued_ = false;
        b->Start();
    }
    startQueue_.resize(kept);
}

void Scene::RunFixedStep(float dt) {
    // Pending starts run before either kind of update, whichever phase comes first in the frame.
    RunStarts();
    Dispatch(fixedUpdates_, [](Behaviour& b) { b.FixedUpdate(); });
    // Services step after the behaviours and so work with what FixedUpdate has just changed.
    for (auto& s : services()) s->FixedStep(dt);
}

void Scene::RunStartAndUpdate() {
    RunStarts();
    Dispatch(updates_, [](Behaviour& b) { b.Update(); });
}

void Scene::RunAfterRoutines() {
    for (auto& s : services()) s->AfterRoutines();
}

void Scene::RunLateUpdate() { Dispatch(lateUpdates_, [](Behaviour& b) { b.LateUpdate(); }); }

// ---------------------------------------------------------------------------------------------
// Routines

RoutineHandle Scene::StartRoutine(Behaviour& owner, Routine routine) {
    // On refusal the routine argument still owns its frame and destroys it on return.
    if (!owner.gameObject().activeInHierarchy() || owner.destroyed_) return {};
    RoutineEntry e{};
    // From here the entry owns the coroutine frame, and the scene has to destroy it.
    e.handle = routine.Release();
    e.owner = &owner;
    e.id = nextRoutineId_++;
    e.wait = WaitKind::None;
    routines_.push_back(e);
    ++owner.routineCount_;
    RoutineHandle h{e.id};
    // Runs the routine up to its first wait before the caller gets the handle. It may already have
    // finished by then, in which case stopping it does nothing.
    Resume(routines_.size() - 1);
    return h;
}

void Scene::Resume(size_t index) {
    Routine::Handle h = routines_[index].handle;
    // While running is set, StopRoutine leaves the frame alone, since a coroutine must not be
    // destroyed in the middle of its own execution. resumeDepth_ likewise blocks compaction, which
    // would shift the index used after the resume.
    routines_[index].running = true;
    h.promise().wait = WaitKind::None;
    ++resumeDepth_;
    h.resume();
    --resumeDepth_;
    // The vector may have grown while the routine ran: index again.
    RoutineEntry& e = routines_[index];
    e.running = false;
    if (e.stopped || h.done()) {
        h.destroy();
        e.handle = {};
        // A routine stopped while it ran was already taken off the owner's count by StopRoutine;
        // one that simply ended is taken off here.
        if (!e.stopped) {
            e.stopped = true;
            --e.owner->routineCount_;
        }
        routinesDirty_ = true;
        return;
    }
    const Time& time = engine_.time();
    e.wait = h.promise().wait;
    // RunRoutines skips entries stamped with the current frame, so even Seconds{0} lasts until the
    // next one.
    e.frame = time.frameCount();
    // Waiting 0.5 at time 10.0 sets 10.5, and the routine resumes in the first later frame whose
    // time has reached that.
    if (e.wait == WaitKind::Seconds) e.until = time.timeAsDouble() + h.promise().amount;
    if (e.wait == WaitKind::RealSeconds) e.until = time.realtimeAsDouble() + h.promise().amount;
}

void Scene::StopRoutine(RoutineHandle handle) {
    if (!handle) return;
    for (RoutineEntry& e : routines_) {
        if (e.id != handle.id) continue;
        if (e.stopped) return;
        e.stopped = true;
        --e.owner->routineCount_;
        routinesDirty_ = true;
        // A running routine is just marked; Resume destroys its frame once control comes back.
        if (!e.running) {
            e.handle.destroy();
            e.handle = {};
        }
        return;
    }
}

void Scene::StopRoutines(Behaviour& owner) {
    // The count spares behaviours without routines a scan of the whole list.
    if (owner.routineCount_ == 0) return;
    for (RoutineEntry& e : routines_)
        if (e.owner == &owner && !e.stopped) StopRoutine(RoutineHandle{e.id});
}

void Scene::CompactRoutines() {
    // When a routine is on the stack the dirty flag stays set, and a later call does the work.
    if (!routinesDirty_ || resumeDepth_ > 0) return;
    std::erase_if(routines_, [](const RoutineEntry& e) { return e.stopped && !e.running; });
    routinesDirty_ = false;
}

void Scene::RunRoutines() {
    const Time& time = engine_.time();
    const uint64_t frame = time.frameCount();
    // Fixed at the start: routines begun during this pass have already run to their first wait.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        const RoutineEntry& e = routines_[i];
        if (e.stopped || e.frame >= frame) continue;
        bool due = false;
        switch (e.wait) {
            case WaitKind::NextFrame: due = true; break;
            case WaitKind::Seconds: due = time.timeAsDouble() >= e.until; break;
            case WaitKind::RealSeconds: due = time.realtimeAsDouble() >= e.until; break;
            // EndOfFrame lands here and is left for RunEndOfFrameRoutines.
            default: break;
        }
        // e must not be used after this call, because a routine that starts another can reallocate
        // the vector.
        if (due) Resume(i);
    }
    CompactRoutines();
}

void Scene::RunEndOfFrameRoutines() {
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        const RoutineEntry& e = routines_[i];
        // There is no frame test here, so a wait made earlier in this frame ends in it. A routine
        // that waits for EndOfFrame again is not revisited, as the pass visits an index once.
        if (!e.stopped && e.wait == WaitKind::EndOfFrame) Resume(i);
    }
    CompactRoutines();
}

// ---------------------------------------------------------------------------------------------
// Destruction

void Scene::Destroy(GameObject& object, float delay) {
    if (object.dead_ || object.destroying_) return;
    if (delay > 0.0f) {
        // Held as a Ref because the object may be destroyed by other means before the time comes.
        // The delay runs on game time: 2 seconds asked for at time 5 fall due at 7.
        delayed_.push_back({Ref<GameObject>(object), engine_.time().timeAsDouble() + delay});
        return;
    }
    // The object stays active and usable until ProcessDestroys runs.
    object.destroying_ = true;
    toDestroy_.push_back(&object);
}

void Scene::Destroy(Component& component) {
    // Asking twice in a frame (two callbacks both letting go of a body, say) is asking once.
    if (&component == component.gameObject_->transform_ || component.destroyed_ || component.destroyQueued_) return;
    component.destroyQueued_ = true;
    componentsToDestroy_.push_back(&component);
}

void Scene::CollectDying(GameObject& go) {
    // An object queued both by itself and through its parent is collected once.
    if (go.dead_) return;
    go.dead_ = true;
    go.destroying_ = true;
    dying_.push_back(&go);
    for (Transform* c : go.transform_->children_) CollectDying(c->gameObject());
}

void Scene::DestroyComponentNow(Component& c) {
    if (c.destroyed_) return;
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        // The order is fixed: routines end, then OnDisable if the behaviour was live, then
        // OnDestroy if it ever had its Awake.
        StopRoutines(*b);
        if (b->live_) {
            b->live_ = false;
            b->OnDisable();
        }
        if (b->awoken_) b->OnDestroy();
    }
    c.destroyed_ = true;
}

void Scene::ProcessDestroys() {
    if (!delayed_.empty()) {
        const double now = engine_.time().timeAsDouble();
        std::erase_if(delayed_, [&](DelayedDestroy& d) {
            GameObject* go = d.object.Get();
            if (!go) return true;
            if (now < d.time) return false;
            // With no delay this just appends to toDestroy_, so delayed_ is not altered while it
            // is being filtered, and the object goes in this same call.
            Destroy(*go);
            return true;
        });
    }
    if (toDestroy_.empty() && componentsToDestroy_.empty()) return;

    // Callbacks first, while everything is still in memory. They may destroy more.
    size_t done = 0, doneComponents = 0;
    // Callbacks can add to both lists, so the loop goes on until neither has unprocessed entries.
    while (done < toDestroy_.size() || doneComponents < componentsToDestroy_.size()) {
        for (; done < toDestroy_.size(); ++done) {
            GameObject& root = *toDestroy_[done];
            if (root.dead_) continue;
            const size_t begin = dying_.size();
            CollectDying(root);
            const size_t end = dying_.size();
            // The whole subtree reads as inactive before the first callback, so StartRoutine
            // refuses any routine begun on it from here on.
            for (size_t i = begin; i < end; ++i) dying_[i]->activeInHierarchy_ = false;
            for (size_t i = begin; i < end; ++i) {
                GameObject& go = *dying_[i];
                for (size_t k = 0; k < go.components_.size(); ++k) DestroyComponentNow(*go.components_[k]);
            }
        }
        for (; doneComponents < componentsToDestroy_.size(); ++doneComponents) {
            Component& c = *componentsToDestroy_[doneComponents];
            if (!c.gameObject_->dead_) DestroyComponentNow(c);
        }
    }

    // These lists hold raw pointers and must be purged before the components are freed below.
    auto gone = [](Behaviour* b) { return b->destroyed_; };
    std::erase_if(startQueue_, gone);
    std::erase_if(fixedUpdates_, gone);
    std::erase_if(updates_, gone);
    std::erase_if(lateUpdates_, gone);
    std::erase_if(onGuis_, gone);
    CompactRoutines();

    // Single components on surviving objects.
    ObjectTable& table = engine_.objects();
    for (Component* c : componentsToDestroy_) {
        GameObject& go = *c->gameObject_;
        // Components of a dead object are released with it further down; releasing them here too
        // would free their slots twice.
        if (go.dead_) continue;
        table.Remove(c->slot_);
        std::erase_if(go.components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    componentsToDestroy_.clear();

    // Whole objects: unlink, free the slots, then let the scene's ownership go.
    if (!held_.empty()) std::erase_if(held_, [](GameObject* go) { return go->dead_; });
    for (GameObject* go : dying_) {
        Transform* parent = go->transform_->parent_;
        // A parent that is dying as well takes its child list with it, so just a surviving parent
        // needs the link removed.
        if (parent && !parent->gameObject().dead_) std::erase(parent->children_, go->transform_);
        if (!parent) std::erase(roots_, go);
        for (auto& c : go->components_) table.Remove(c->slot_);
        table.Remove(go->slot_);
    }
    liveObjects_ -= dying_.size();
    // The memory goes last, because the loop above still reads the transforms and parents of the
    // dying objects.
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->dead_; });
    dying_.clear();
    toDestroy_.clear();
}

void Scene::DestroyAllNow() {
    // Keeps anything from becoming active again while the last callbacks run.
    tearingDown_ = true;
    // This only queues the roots, so roots_ does not change under the loop. Their children follow
    // through CollectDying.
    for (GameObject* root : roots_) Destroy(*root);
    delayed_.clear();
    ProcessDestroys();
    for (RoutineEntry& e : routines_)
        if (e.handle) e.handle.destroy();
    routines_.clear();
}

// ---------------------------------------------------------------------------------------------
// GameObject and Behaviour members that need the scene

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    scene_->RefreshActive(*this);
}

void GameObject::AttachComponent(std::unique_ptr<Component> c, uint32_t callbacks) {
    assert(!dead_ && "adding a component to a destroyed object");
    Component& ref = *c;
    ref.gameObject_ = this;
    // The mask and the owner must be set before OnComponentAttached, which picks the phase lists
    // from the mask and may run Awake at once.
    if (auto* b = dynamic_cast<Behaviour*>(&ref)) b->callbacks_ = callbacks;
    components_.push_back(std::move(c));
    scene_->OnComponentAttached(*this, ref);
}

void Behaviour::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // The behaviour's routines are not touched here, so they keep running while it is disabled.
    gameObject().scene().SyncBehaviour(*this);
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    return gameObject().scene().StartRoutine(*this, std::move(routine));
}
void Behaviour::StopCoroutine(RoutineHandle handle) { gameObject().scene().StopRoutine(handle); }
void Behaviour::StopAllCoroutines() { gameObject().scene().StopRoutines(*this); }

Transform& Component::transform() const { return gameObject_->transform(); }
Scene& Component::scene() const { return gameObject_->scene(); }
Engine& Component::engine() const { return gameObject_->scene().engine(); }

}  // namespace eng
