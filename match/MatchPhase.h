#pragma once
// Where a match is: the lobby fills and the countdown runs; the drop (the followed combatant is
// still in the air); the fight on the ground; and over, once one team is left.
namespace game {

enum class MatchPhase { Lobby, Drop, Playing, Over };

}  // namespace game
