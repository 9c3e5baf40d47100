#pragma once
// The menu's authored words: the arena tiers of ranked solo, the store page and the rate
// button's gift. What each mode is called and says is the mode table (match/ModeTable.h); the
// prices are on the character and pod looks.
#include <array>
#include <string_view>

namespace content {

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
