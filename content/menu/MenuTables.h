#pragma once
// The menu's authored words: what each game mode is, in a line for its button and a few
// lines for its card, and the arena tiers of ranked solo. The modes' names are the match's
// (MatchTables.h); the prices are on the character and pod looks.
#include <array>
#include <string_view>

namespace content {

struct ModeInfo {
    std::string_view line;
    std::string_view text;
};

inline constexpr std::array<ModeInfo, 7> kModeInfo{{
    {"Everyone for themselves", "Twenty players drop onto the island. Loot, fight and keep inside the storm's circle: "
                                "the last one standing wins."},
    {"Solo for arena points", "Solo, for arena points. Every landing costs 2 points, every elimination and every storm "
                              "phase survived earns some. Climb the tiers and the bots get sharper."},
    {"Teams of two", "Drop with one team mate. Stay close, share the loot, and be the last pair standing."},
    {"Teams of four", "A squad of four against the other squads. Keep your team together."},
    {"Two armies of fifteen", "Fifteen players a side. Hold the line with your army until the other one falls."},
    {"You against every bot", "Every bot on the island is on one team, and that team is hunting you. The storm "
                              "takes its time: five times slower."},
    {"Survive the horde", "The island has fallen to zombies. Every one of them wants you; the storm is slow and the "
                          "world is dark."},
}};

// The three badges of ranked solo, by career points: up to 99, 100 to 199, 200 and more.
inline constexpr std::array<std::string_view, 3> kArenaTiers{"ROOKIE", "CONTENDER", "CHAMPION"};
// The game's page in the store, where the rating prompt and the menu's rate button send the
// player.
inline constexpr std::string_view kStorePage = "https://stormdrop.example/store";
// The character the menu's rate button gives for free (the Pilot).
inline constexpr int kRateCharacter = 3;

// The points the ranked card's bar is full at.
inline constexpr float kArenaBarFull = 300.0f;

}  // namespace content
