#pragma once
// The authored numbers of a match: the storm's phases and the bots' names.
#include <array>
#include <string_view>

#include "platform/core/MathTypes.h"

namespace content {

struct StormPhase {
    float waitTime;      // seconds before the circle moves
    float moveTime;      // seconds the move takes
    float finalSize;     // diameter of the circle at the end of the phase
    float damage;        // every 2 seconds outside
    int reward;          // points when the phase begins
    float stoppingDist;  // how close bots close in to fight in this phase
    float rotationSpeed; // how fast bots turn in this phase
    float speed;         // kept for the long modes' scaling
};

// Seven phases from an island-wide circle down to nothing. With 20 players the circle is gone
// after about nine minutes; the fights and the last circles end most matches between eight
// and ten.
inline constexpr std::array<StormPhase, 7> kStormPhases{{
    {70.0f, 50.0f, 330.0f, 1.0f, 0, 14.0f, 3.0f, 1.0f},
    {55.0f, 45.0f, 220.0f, 2.0f, 5, 12.0f, 3.5f, 1.0f},
    {45.0f, 40.0f, 140.0f, 4.0f, 5, 10.0f, 4.0f, 1.0f},
    {40.0f, 35.0f, 80.0f, 6.0f, 10, 8.0f, 4.5f, 1.0f},
    {35.0f, 30.0f, 40.0f, 8.0f, 10, 6.0f, 5.0f, 1.0f},
    {30.0f, 25.0f, 14.0f, 12.0f, 15, 4.0f, 5.5f, 1.0f},
    {25.0f, 20.0f, 0.0f, 16.0f, 20, 2.0f, 6.0f, 1.0f},
}};

// The size of the moving circle when the match begins: wider than the island.
inline constexpr float kStormStartSize = 520.0f;

// Bots are called by one of these followed by a number from 0 to 9999.
inline constexpr std::array<std::string_view, 24> kBotNames{
    "Gale",  "Rook",   "Ember", "Vex",   "Moss",   "Quill", "Brine", "Tarn",  "Sable", "Knox",  "Flint", "Wren",
    "Onyx",  "Pike",   "Cinder", "Jolt", "Marlow", "Briar", "Dune",  "Haze",  "Slate", "Talon", "Vale",  "Zephyr",
};

}  // namespace content
