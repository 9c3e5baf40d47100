#pragma once
// What the game says about each mode: its name (the menu's list and card, the match's lobby),
// the line on its button and the few lines on its card. What a mode changes in a match is
// gameplay's, beside the modes themselves (save/GameMode.h).
#include <array>
#include <cstddef>
#include <string_view>

#include "save/GameMode.h"

namespace content {

struct ModeWords {
    game::GameMode mode;
    std::string_view name;
    std::string_view line;
    std::string_view text;
};

inline constexpr std::array<ModeWords, game::kGameModeCount> kModeTable{{
    {game::GameMode::Solo, "SOLO", "Everyone for themselves",
     "Twenty players drop onto the island. Loot, fight and keep inside the storm's circle: the last one standing "
     "wins."},
    {game::GameMode::RankedSolo, "RANKED SOLO", "Solo for arena points",
     "Solo, for arena points. Every landing costs 2 points, every elimination and every storm phase survived earns "
     "some. Climb the tiers and the bots get sharper."},
    {game::GameMode::Duos, "DUOS", "Teams of two",
     "Drop with one team mate. Stay close, share the loot, and be the last pair standing."},
    {game::GameMode::Squads, "SQUADS", "Teams of four",
     "A squad of four against the other squads. Keep your team together."},
    {game::GameMode::BigTeams, "BIG TEAMS", "Two armies of fifteen",
     "Fifteen players a side. Hold the line with your army until the other one falls."},
    {game::GameMode::OneAgainstAll, "ONE VS ALL", "You against every bot",
     "Every bot on the island is on one team, and that team is hunting you. The storm takes its time: five times "
     "slower."},
    {game::GameMode::Zombies, "ZOMBIES", "Survive the horde",
     "The island has fallen to zombies. Every one of them wants you; the storm is slow and the world is dark."},
}};

constexpr bool InModeOrder() {
    for (size_t i = 0; i < kModeTable.size(); ++i)
        if (static_cast<size_t>(kModeTable[i].mode) != i) return false;
    return true;
}
static_assert(InModeOrder(), "the table is looked up by the mode's number");

constexpr const ModeWords& WordsOf(game::GameMode mode) { return kModeTable[static_cast<size_t>(mode)]; }

}  // namespace content
