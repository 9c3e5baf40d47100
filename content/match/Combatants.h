#pragma once
// The combatant as the match scene authors it: the capsule mover, the record, the model set
// (every character and zombie look, one shown), the drop pod with its effects, the hand
// mount, the carried-ammunition holder, the four weapon slots and the spare ammunition counters;
// for a bot its navigation agent, for the human the mouse-look point and the aiming line.
#include "platform/core/Template.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace game {
class Player;
}

namespace content {

class ModelLibrary;

inline constexpr int kWeaponSlots = 4;
// Combatants stand on this layer (the lobby's tap ray and the see-through ray hit them too).
inline constexpr int kCombatantLayer = 8;

// Dresses `root` as a combatant. The library must outlive the scene.
game::Player& BuildCombatant(eng::GameObject& root, ModelLibrary& models, bool npc);

// The bot template (NpcPrefs).
eng::Template BotTemplate(ModelLibrary& models);

}  // namespace content
