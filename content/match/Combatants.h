#pragma once
// The combatant as the match scene authors it: the capsule mover, the record, the model set
// (every character and zombie look, one shown), the drop pod with its effects, the hand
// mount, the carried-ammunition holder, the four weapon slots and the spare ammunition counters;
// for a bot its navigation agent, for the human the mouse-look point and the aiming line.
#include <array>

#include "weapons/AmmoTypes.h"
#include "platform/core/Template.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace game {
class BotBrain;
class Models;
class Player;
}

namespace content {

class ModelLibrary;

inline constexpr int kWeaponSlots = 4;
// What everyone lands with in reserve, by ammo type (light, medium, heavy, shells, rockets, and
// the two drinks' own counters): a few rounds, so the first gun found can be topped up once and
// a bot with a gun counts as stocked enough to stop for a drink; boxes found on the island give
// the rest. More makes the early brawls decide most matches long before the storm's end.
inline constexpr std::array<int, game::kAmmoTypes> kStartingAmmo{3, 5, 1, 1, 0, 0, 0};
// Combatants stand on this layer (the lobby's tap ray and the see-through ray hit them too).
inline constexpr int kCombatantLayer = 8;
// A bot looks about and decides this often (seconds), and its agent's heading turns this fast
// (degrees a second).
inline constexpr float kBotCheckRate = 1.0f;
inline constexpr float kBotAgentTurn = 360.0f;

// Dresses `root` as a combatant. The library must outlive the scene.
game::Player& BuildCombatant(eng::GameObject& root, ModelLibrary& models, bool npc);

// A bot's brain with its navigation agent and the points it steers by: every bot has one, and
// the human too when it plays on autopilot.
game::BotBrain& GiveBrain(game::Player& p);
// The pieces a combatant carries, also shown on their own by the menu: the model set (every
// character, the first one shown, and every zombie, hidden) and the drop pod with its effects
// (the first pod shown), each under a new child of `root`. The pod's root object is returned.
game::Models& BuildModelSet(eng::GameObject& root, ModelLibrary& library);
eng::GameObject& BuildPod(eng::GameObject& root, ModelLibrary& library);

// The bot template (NpcPrefs).
eng::Template BotTemplate(ModelLibrary& models);

}  // namespace content
