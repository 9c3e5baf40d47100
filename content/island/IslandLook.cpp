/*
 * Copies an IslandLook into the renderer's settings and then adds a directional sun object to the
 * scene. Without a renderer the settings are skipped, but the sun is still made and returned.
 */
#include "content/island/IslandLook.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"

namespace content {

eng::Light& ApplyIslandLighting(eng::Scene& scene, const IslandLook& look) {
    // The renderer is found through the engine, not the scene, so a later call for another scene
    // overwrites these settings.
    if (auto* renderer = scene.engine().FindService<eng::Renderer>()) {
        eng::RenderSettings& s = renderer->settings;
        s.ambientSky = look.ambientSky;
        s.ambientGround = look.ambientGround;
        s.fog = true;
        s.fogColor = look.fogColor;
        s.fogStart = look.fogStart;
        s.fogEnd = look.fogEnd;
        s.skyTop = look.skyTop;
        s.skyHorizon = look.skyHorizon;
        s.skyGround = look.skyGround;
    }
    eng::GameObject& sun = scene.CreateObject("Sun");
    sun.transform().SetRotation(eng::LookRotation(look.sunDirection));
    auto& light = sun.AddComponent<eng::Light>();
    light.color = look.sunColor;
    light.intensity = look.sunIntensity;
    light.shadows = look.shadows;
    return light;
}

}  // namespace content
