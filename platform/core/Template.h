#pragma once
// A template (prefab): a named builder that fills a fresh root object with its components,
// children and authored values. Scene::Instantiate builds it dormant, places it, then wakes
// the whole tree in creation order, so no Awake sees a half-built object.
#include <functional>
#include <string>

namespace eng {

class GameObject;

struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace eng
