#pragma once
// A scene owns its objects, their dispatch lists, their routines and its scene services.
// Nothing made in a scene outlives it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Routine.h"
#include "platform/core/Services.h"
#include "platform/core/Template.h"

namespace eng {

class Engine;

class Scene : public ServiceRegistry<SceneService> {
public:
    Scene(Engine& engine, int buildIndex, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return engine_; }
    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }
    // A scene being built in the background is dormant: its objects do not wake until it is.
    bool awake() const { return awake_; }

    // A new empty object under `parent` (or at the root). Outside a build it is live at once.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Builds the template, places it (world pose) under `parent`, then wakes the new tree.
    GameObject& Instantiate(const Template& t, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
    // Same, keeping the pose the builder authored, relative to `parent`.
    GameObject& Instantiate(const Template& t, Transform* parent = nullptr);
    // Marks the object (and its subtree) for destruction at the end of this frame, or at the
    // end of the frame in which `delay` seconds of scaled time have passed. It stays usable
    // until then; afterwards every Ref to it reads as empty.
    void Destroy(GameObject& object, float delay = 0.0f);
    // Removes one component (not the Transform) at the end of the frame.
    void Destroy(Component& component);

    // First object in creation order that is active in the hierarchy and has the tag.
    GameObject* FindWithTag(std::string_view tag) const;
    void FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
    // First active object with the name.
    GameObject* Find(std::string_view name) const;
    const std::vector<GameObject*>& rootObjects() const { return roots_; }
    size_t objectCount() const { return liveObjects_; }

    // Scene services (physics, navigation, ...; AddService, FindService, Service): from
    // ServiceRegistry.

    // Routines (see Routine.h). The owner's object must be active.
    RoutineHandle StartRoutine(Behaviour& owner, Routine routine);
    void StopRoutine(RoutineHandle h);
    void StopRoutines(Behaviour& owner);
    size_t routineCount() const { return routines_.size(); }

    // Frame phases, called by the Engine in the order of Engine::Frame.
    void RunFixedStep(float dt);
    void RunStartAndUpdate();
    void RunRoutines();
    void RunAfterRoutines();
    void RunLateUpdate();
    void RunEndOfFrameRoutines();
    void ProcessDestroys();
    // Calls f(Behaviour&) for every live behaviour that has an OnGUI, in creation order.
    template <class F>
    void ForEachOnGUI(F&& f);
    // Wakes a dormant scene: every object that should be active wakes in creation order.
    void Wake();

    // Object-model internals used by GameObject, Transform and Behaviour.
    void RefreshActive(GameObject& root);
    void SyncBehaviour(Behaviour& b);
    void OnComponentAttached(GameObject& go, Component& c);
    int RootIndexOf(const GameObject& go) const;
    void SetRootIndex(GameObject& go, int index);
    // A root object gains a parent, or a child loses its own (Transform::SetParent).
    void LeaveRoots(GameObject& go);
    void JoinRoots(GameObject& go);

private:
    struct RoutineEntry {
        Routine::Handle handle;
        Behaviour* owner;
        uint64_t id;
        WaitKind wait;
        double until;
        uint64_t frame;
        bool running;
        bool stopped;
    };
    struct DelayedDestroy {
        Ref<GameObject> object;
        double time;
    };

    void BeginBuild() { ++buildDepth_; }
    void EndBuild();
    void FlushHeld();
    void WakeObject(GameObject& go);
    void MarkChanged(GameObject& go, bool active);
    bool ShouldBeActive(const GameObject& go) const;
    bool ChainActive(const GameObject& go) const;
    void RunStarts();
    void Resume(size_t index);
    void CompactRoutines();
    void CollectDying(GameObject& go);
    void DestroyComponentNow(Component& c);
    void DestroyAllNow();
    template <class F>
    void Dispatch(std::vector<Behaviour*>& list, F&& call);

    Engine& engine_;
    int buildIndex_;
    std::string name_;
    bool awake_ = true;
    bool tearingDown_ = false;
    int buildDepth_ = 0;
    uint64_t nextCreationIndex_ = 1;


    std::vector<std::unique_ptr<GameObject>> objects_;  // creation order; null once destroyed
    size_t liveObjects_ = 0;
    std::vector<GameObject*> roots_;
    std::vector<GameObject*> held_;

    std::vector<Behaviour*> startQueue_;
    bool startsPending_ = false;  // an entry of startQueue_ has come on since the last pass
    std::vector<Behaviour*> fixedUpdates_;
    std::vector<Behaviour*> updates_;
    std::vector<Behaviour*> lateUpdates_;
    std::vector<Behaviour*> onGuis_;

    std::vector<RoutineEntry> routines_;
    uint64_t nextRoutineId_ = 1;
    bool routinesDirty_ = false;

    int resumeDepth_ = 0;

    std::vector<GameObject*> changeStack_;
    std::vector<GameObject*> toDestroy_;
    std::vector<GameObject*> dying_;
    std::vector<Component*> componentsToDestroy_;
    std::vector<DelayedDestroy> delayed_;
    friend class Engine;
    friend class SceneManager;
};

template <class F>
void Scene::Dispatch(std::vector<Behaviour*>& list, F&& call) {
    // Behaviours added during the pass wait for the next frame; destroyed ones leave the lists
    // at the end of the frame, and are skipped meanwhile by the live flag.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = list[i];
        if (b->live_ && b->started_) call(*b);
    }
}

template <class F>
void Scene::ForEachOnGUI(F&& f) {
    Dispatch(onGuis_, f);
}

}  // namespace eng
