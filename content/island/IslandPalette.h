#pragma once
// The island's colours. Props carry an index into this table so that one material per colour
// serves every instance.
#include <vector>

#include "platform/core/MathTypes.h"

namespace content {

enum IslandColour : int {
    kColourGrass,
    kColourSand,
    kColourWater,
    kColourPlasterCream,
    kColourPlasterPeach,
    kColourPlasterMint,
    kColourPlasterSky,
    kColourRoofRed,
    kColourRoofSlate,
    kColourRoofTeal,
    kColourFloorWood,
    kColourConcrete,
    kColourMetalCrate,
    kColourRock,
    kColourTrunk,
    kColourLeaves,
    kColourLeavesLight,
    kColourGrassTuft,
    kIslandColourCount
};

// kIslandColourCount entries, in the order above.
const std::vector<eng::Color>& IslandPalette();

}  // namespace content
