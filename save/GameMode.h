#pragma once
// The game modes, as the save store holds them (kGameMode, by number), and what each one
// changes in a match. The words the menu shows for each are content's (content/match/ModeTable.h).
#include <array>
#include <cstddef>

#include "platform/prefs/PrefStore.h"
#include "save/SaveKeys.h"

namespace game {

// The stored numbers: older saves hold these.
enum class GameMode {
    Solo = 0,
    RankedSolo = 1,
    Duos = 2,
    Squads = 3,
    BigTeams = 4,
    OneAgainstAll = 5,
    Zombies = 6,
};

inline constexpr int kGameModeCount = 7;

// A stored number as a mode: anything outside 1 to 6 (an edited or damaged save) plays as solo.
constexpr GameMode GameModeFromNumber(int number) {
    return number >= 1 && number < kGameModeCount ? static_cast<GameMode>(number) : GameMode::Solo;
}

// The mode the store holds now (an absent key is solo). Read where it is needed: the menu
// changes it between matches.
inline GameMode StoredGameMode(const eng::PrefStore& store) { return GameModeFromNumber(Get(store, kGameMode)); }

// What a mode changes in a match.
struct GameModeRules {
    // The bots on the human's team.
    int teamMates;
    // The match is played by teams: bots are dealt into teams, allies get plates and markers,
    // and the HUD counts the teams left.
    bool teams;
    // Arena points: eliminations and storm phases earn them, the landing costs 2, the HUD and
    // the menu show them.
    bool ranked;
    // The storm's phases take five times as long.
    bool slowStorm;
    // Every bot is a zombie on one team, and the world takes the zombie look.
    bool zombies;
    // The bots turn faster once the player has 100 and again at 200 arena points.
    bool botsSharpenWithPoints;
};

inline constexpr std::array<GameModeRules, kGameModeCount> kGameModeRules{{
    // team mates, teams, ranked, slow storm, zombies, bots sharpen with points
    {0, false, false, false, false, false},  // solo
    {0, false, true, false, false, true},    // ranked solo
    {1, true, false, false, false, true},    // duos
    {3, true, false, false, false, true},    // squads
    {14, true, false, false, false, true},   // big teams: two armies of fifteen
    {0, true, false, true, false, true},     // one against all: every bot on team 2
    {0, true, false, true, true, true},      // zombies
}};

constexpr const GameModeRules& RulesOf(GameMode mode) { return kGameModeRules[static_cast<size_t>(mode)]; }

}  // namespace game
