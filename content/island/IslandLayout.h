#pragma once
// The whole arena as data: the ground and water, a small town of enterable buildings around a
// plaza near the centre, crates, rocks, trees and grass, and the named places where chests,
// explosive barrels and loot spawners go, and the tutorial's fixed spawn points. The town is authored; everything else is
// scattered from the seed, always clear of the town's doorways and of each other.
#include <cstdint>
#include <vector>

#include "content/island/IslandGround.h"
#include "content/island/IslandProp.h"

namespace content {

struct IslandLayout {
    IslandGround ground;
    std::vector<IslandProp> props;
    std::vector<IslandDoor> doors;
    std::vector<IslandPlace> chests;
    std::vector<IslandPlace> barrels;
    std::vector<IslandPlace> spawners;
    // The tutorial's spawn points: entry 0 the human's, entries 1 and 2 the two bots', who face
    // 180 degrees, toward the human across the plaza.
    std::vector<IslandPlace> tutorialSpawns;
    // The open square at the centre, and how far out the town reaches.
    float plazaRadius = 0;
    float townRadius = 0;
};

// The clear room each kind of place needs: an upright cylinder of this radius and height
// standing on the place touches no solid prop.
struct PlaceRoom {
    float radius, height;
};
inline constexpr PlaceRoom kChestRoom{0.7f, 1.0f};
inline constexpr PlaceRoom kBarrelRoom{0.5f, 1.3f};
inline constexpr PlaceRoom kSpawnerRoom{0.5f, 1.0f};
inline constexpr PlaceRoom kCombatantRoom{0.5f, 2.0f};

// The same seed always gives the same island.
IslandLayout BuildIsland(uint64_t seed = 1);

}  // namespace content
