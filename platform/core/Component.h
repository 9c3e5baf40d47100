#pragma once
// Components and behaviours: the pieces attached to a GameObject.
//
// A Behaviour has an enabled flag and the lifecycle callbacks below. The engine calls them:
//   Awake      once, when the object first becomes active in the hierarchy (also if disabled);
//   OnEnable   each time the behaviour becomes enabled while its object is active;
//   Start      once, before the behaviour's first Update;
//   FixedUpdate / Update / LateUpdate   every fixed step / frame, while active and enabled;
//   OnDisable  each time it stops being enabled-and-active (also before destruction);
//   OnDestroy  once, when destroyed, if Awake ran.
// Only behaviours whose class overrides a per-frame callback are put in that callback's
// dispatch list, so ten thousand behaviours without an Update cost nothing per frame.
// Overrides must be public: the engine looks at them when the component is added.
#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/core/Object.h"

namespace eng {

class GameObject;
class Transform;
class Scene;
class Engine;
class Time;
class Random;
class PrefStore;
struct RoutineHandle;
class Routine;
// Declared by the services that deliver these callbacks.
class Collider;
struct Collision;
class Overlay;
// Services, each defined by its own library (the accessor too, so only what is linked is used).
class PhysicsWorld;
class Navigation;
class Input;
class Audio;
class Renderer;
class Application;

class Component : public Object {
public:
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Scene& scene() const;
    Engine& engine() const;

    // Services of the engine and of the scene, reached through the object.
    ::eng::Time& Time() const;
    ::eng::Random& Random() const;
    PrefStore& Prefs() const;
    // Scene services: physics world and navigation mesh of this object's scene.
    PhysicsWorld& Physics() const;
    ::eng::Navigation& Navigation() const;
    // Engine services.
    ::eng::Input& Input() const;
    ::eng::Audio& Audio() const;
    ::eng::Renderer& Renderer() const;
    ::eng::Application& Application() const;

    template <class T> T* GetComponent() const;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Scene;
    GameObject* gameObject_ = nullptr;
    bool awoken_ = false;
    bool destroyed_ = false;
    bool destroyQueued_ = false;
};

enum CallbackBits : uint32_t {
    kCallFixedUpdate = 1u << 0,
    kCallUpdate = 1u << 1,
    kCallLateUpdate = 1u << 2,
    kCallOnGUI = 1u << 3,
    kCallTriggerEnter = 1u << 4,
    kCallCollisionEnter = 1u << 5,
    kCallAnimatorIK = 1u << 6,
};

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    // Switches the behaviour on or off; OnEnable/OnDisable run at once when the object is active.
    void SetEnabled(bool on);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const { return live_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnAnimatorIK(int /*layer*/) {}
    virtual void OnGUI(Overlay&) {}

    // Timed routines belong to this behaviour's object: they cannot start while it is inactive
    // (an empty handle comes back and the routine is dropped) and stop when it is deactivated
    // or destroyed, or the scene ends. Disabling the behaviour alone does not stop them.
    // The routine runs at once up to its first wait.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    uint32_t callbacks() const { return callbacks_; }
    bool started() const { return started_; }

private:
    friend class GameObject;
    friend class Scene;
    bool enabled_ = true;
    bool live_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    uint32_t callbacks_ = 0;
    uint32_t routineCount_ = 0;
};

// Which per-frame callbacks a behaviour class overrides, found from the member pointer types:
// `&T::Update` names Behaviour::Update unless T or a base between them declares its own.
template <class T>
constexpr uint32_t CallbacksOf() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return 0;
    } else {
        uint32_t m = 0;
        using V = void (Behaviour::*)();
        if (!std::is_same_v<decltype(&T::FixedUpdate), V>) m |= kCallFixedUpdate;
        if (!std::is_same_v<decltype(&T::Update), V>) m |= kCallUpdate;
        if (!std::is_same_v<decltype(&T::LateUpdate), V>) m |= kCallLateUpdate;
        if (!std::is_same_v<decltype(&T::OnGUI), void (Behaviour::*)(Overlay&)>) m |= kCallOnGUI;
        if (!std::is_same_v<decltype(&T::OnTriggerEnter), void (Behaviour::*)(Collider&)>) m |= kCallTriggerEnter;
        if (!std::is_same_v<decltype(&T::OnCollisionEnter), void (Behaviour::*)(const Collision&)>)
            m |= kCallCollisionEnter;
        if (!std::is_same_v<decltype(&T::OnAnimatorIK), void (Behaviour::*)(int)>) m |= kCallAnimatorIK;
        return m;
    }
}

}  // namespace eng
