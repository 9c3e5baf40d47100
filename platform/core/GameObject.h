#pragma once
// A scene object: a name, a tag, a layer, an active flag, a Transform and components.
// Objects are made by their Scene (CreateObject, Instantiate) and owned by it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace eng {

class GameObject final : public Object {
public:
    std::string name;
    std::string tag = "Untagged";
    // 0..31; colliders and cameras filter by it.
    int layer = 0;

    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Callbacks (Awake, OnEnable / OnDisable) run at once for the objects whose state changes.
    void SetActive(bool active);
    bool CompareTag(std::string_view t) const { return tag == t; }
    // Order of creation within the scene; dispatch and waking follow it.
    uint64_t creationIndex() const { return creationIndex_; }
    // Destroy has been asked for; the object goes at the end of the frame (or after its delay).
    bool destroying() const { return destroying_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    template <class T> T* GetComponent() const;
    // This object, then its parents upward.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    // This object, then its descendants depth first.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    // Fills `out` (cleared first) without allocating when it has room.
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T> void GetComponents(std::vector<T*>& out) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    friend class Transform;
    GameObject() = default;
    void AttachComponent(std::unique_ptr<Component> c, uint32_t callbacks);
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;

    Scene* scene_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    uint64_t creationIndex_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool held_ = false;  // built but not woken yet (inside Instantiate, or in a dormant scene)
    bool destroying_ = false;
    bool dead_ = false;  // its callbacks have run; it is freed at the end of the frame
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    static_assert(!std::is_same_v<T, Transform>, "every object has its Transform already");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    AttachComponent(std::move(owned), CallbacksOf<T>());
    return ref;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (!c->destroyed_)
            if (T* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    out.clear();
    for (const auto& c : components_)
        if (!c->destroyed_)
            if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (includeInactive || t->gameObject().activeInHierarchy())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* c = GetComponent<T>()) return c;
    for (Transform* child : transform_->children())
        if (T* c = child->gameObject().GetComponentInChildren<T>(includeInactive)) return c;
    return nullptr;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_)
        if (!c->destroyed_)
            if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* child : transform_->children()) child->gameObject().CollectInChildren(out, includeInactive);
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    out.clear();
    CollectInChildren(out, includeInactive);
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

// For the many authored objects that are shown and hidden: an absent reference is left
// alone, so a scene without some panel still plays.
inline void Show(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.Get()) g->SetActive(on);
}

inline bool Showing(const Ref<GameObject>& go) {
    GameObject* g = go.Get();
    return g && g->activeSelf();
}

}  // namespace eng
