#pragma once
// What the last frame cost the renderer, for the benchmark and the developer readout.
#include <cstdint>

namespace eng {

struct RenderStats {
    // Every draw call issued (shadow passes included), and the triangles they drew.
    int drawCalls = 0;
    int64_t triangles = 0;
    // Mesh renderers drawn, and those culled by the frustum or the layer mask.
    int meshesDrawn = 0;
    int meshesCulled = 0;
    int shadowDrawCalls = 0;
    int particles = 0;
    int screenLists = 0;
    // Pictures read back from the GPU for screen captures.
    int captureReadBacks = 0;
};

}  // namespace eng
