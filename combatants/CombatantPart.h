#pragma once
// One part of a combatant: a behaviour on the combatant's own object that owns one matter (its
// vitals, its weapon slots, its movement, the loot within its reach, the human's control, a
// bot's brain) with that matter's state kept private. The combatant adds its parts, runs them
// in its frame and is how one part reaches another.
#include "platform/core/Behaviours.h"

namespace game {

class Player;

class CombatantPart : public Behaviour {
public:
    // The combatant this is a part of (defined in combatants/Player.h).
    Player& combatant() const;

private:
    friend class Player;
    Ref<Player> combatant_;
};

}  // namespace game
