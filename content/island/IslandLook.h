#pragma once
// The island's light and air: a warm high sun, a clear blue sky, bright ambient light and a
// soft haze that swallows the far sea, so the stylised colours read from the air and on the
// ground. The match scene applies the same look with ApplyIslandLighting.
#include "platform/core/MathTypes.h"

namespace eng {
class Scene;
class Light;
}  // namespace eng

namespace content {

struct IslandLook {
    // The way the sunlight travels (down and across); need not be unit length.
    eng::Vector3 sunDirection{0.30f, -0.62f, 0.72f};
    eng::Color sunColor{1.0f, 0.95f, 0.84f, 1.0f};
    float sunIntensity = 0.68f;
    bool shadows = true;
    eng::Color ambientSky{0.60f, 0.64f, 0.72f, 1.0f};
    eng::Color ambientGround{0.50f, 0.47f, 0.42f, 1.0f};
    eng::Color fogColor{0.74f, 0.85f, 0.95f, 1.0f};
    float fogStart = 250.0f;
    float fogEnd = 1500.0f;
    eng::Color skyTop{0.24f, 0.52f, 0.92f, 1.0f};
    eng::Color skyHorizon{0.74f, 0.86f, 0.97f, 1.0f};
    eng::Color skyGround{0.12f, 0.30f, 0.50f, 1.0f};
    // Opacity of the sea's surface: the sandy shelf shows through near the shore.
    float waterOpacity = 0.78f;
};

// Sets the renderer's sky, fog and ambient light (when the engine has a renderer) and adds
// the sun, an object named "Sun" with a Light, to `scene`. Call it while building a scene,
// once per scene; returns the sun.
eng::Light& ApplyIslandLighting(eng::Scene& scene, const IslandLook& look = {});

}  // namespace content
