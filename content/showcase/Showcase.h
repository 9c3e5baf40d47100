#pragma once
// The showcase scene: one view with every presentation service in it, for people to look at
// and for the rendering tests and the benchmark to draw.
//
// Fixed pieces the tests look for by name: "LitBox" (a grey cube turned 45 degrees, one side
// toward the sun and one away), "WallBehind" (an unlit red block) and "GlassWall" (a
// translucent blue wall in front of it), "Sun", "MainCamera".
#include <cstdint>

namespace eng {
class Scene;
}

namespace content {

struct ShowcaseOptions {
    // Repeated props scattered around the middle (instanced), and walking figures of parts.
    int props = 240;
    int figures = 24;
    uint32_t seed = 7;
};

void BuildShowcase(eng::Scene& scene, const ShowcaseOptions& options = {});

}  // namespace content
