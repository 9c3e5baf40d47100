#pragma once
// What keeps the island from standing still: glowing strips over the town's doorways that
// drift through a few colours, a slow swell of ripples across the sea, fans turning on the
// big roofs, and a flag pole that the plaza's spawner puts up outside the tutorial. None of it
// is solid or takes part in play.
namespace eng {
class Scene;
}

namespace content {

struct IslandLayout;
struct IslandWorld;

// Adds the pieces under the world's root and gives the sea its ripples.
void AddIslandAmbience(eng::Scene& scene, IslandWorld& world, const IslandLayout& layout);

// The trims come in this many groups, each of one shared material that one ColourDrift drives.
inline constexpr int kTrimGroups = 3;

}  // namespace content
