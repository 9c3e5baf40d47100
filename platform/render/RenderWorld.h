#pragma once
// The drawable things of one scene: every enabled camera, light, mesh renderer and effect
// registers here while it is enabled and active, so the renderer never walks the hierarchy.
// A scene service: it dies with its scene. Lists keep the order things were enabled in.
#include <algorithm>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/Services.h"

namespace eng {

class Camera;
class Light;
class MeshRenderer;
class ParticleSystem;
class TrailRenderer;
class LineRenderer;
class RainDrop;

class RenderWorld : public SceneService {
public:
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<MeshRenderer*> meshRenderers;
    std::vector<ParticleSystem*> particleSystems;
    std::vector<TrailRenderer*> trails;
    std::vector<LineRenderer*> lines;
    std::vector<RainDrop*> rainDrops;

    // Adds or removes one entry; components call it from OnEnable and OnDisable.
    template <class T>
    static void Track(std::vector<T*> RenderWorld::*list, T* item, bool on) {
        RenderWorld* w = item->scene().template FindService<RenderWorld>();
        if (!w) return;  // a scene made without the renderer: nothing draws it
        auto& v = w->*list;
        auto it = std::find(v.begin(), v.end(), item);
        if (on && it == v.end()) v.push_back(item);
        if (!on && it != v.end()) v.erase(it);
    }
};

}  // namespace eng
