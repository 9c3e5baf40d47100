#pragma once
// The look of the world around the objects: ambient light, fog and the sky. Owned by the
// renderer; a scene builder sets it (it is not reset between scenes).
#include "platform/core/MathTypes.h"

namespace eng {

struct RenderSettings {
    // Ambient light from above and from below (surfaces in between get a mix).
    Color ambientSky{0.45f, 0.50f, 0.60f, 1.0f};
    Color ambientGround{0.30f, 0.27f, 0.24f, 1.0f};
    bool fog = true;
    Color fogColor{0.70f, 0.80f, 0.90f, 1.0f};
    // Linear fog: none nearer than fogStart, full at fogEnd (metres from the camera).
    float fogStart = 60.0f;
    float fogEnd = 400.0f;
    Color skyTop{0.25f, 0.50f, 0.90f, 1.0f};
    Color skyHorizon{0.70f, 0.82f, 0.95f, 1.0f};
    Color skyGround{0.45f, 0.45f, 0.45f, 1.0f};
};

}  // namespace eng
