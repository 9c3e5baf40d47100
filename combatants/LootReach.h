#pragma once
// The loot within a combatant's reach: which chest, lying weapon or pick-up within 1.5 units it
// is taking, and the take itself. The human looks about every frame, a bot once a second; out
// of reach, the item is let go at once.
#include "combatants/CombatantPart.h"

namespace game {

class LootReach : public CombatantPart {
public:
    // What it is taking, or null.
    GameObject* Target() const { return target_.Get(); }
    // Which item within reach it takes (a pick-up over a weapon, a weapon over a chest).
    void LookAround();
    // Advances the take of the target, or lets the target go when it is no longer loot in play.
    void Take();
    // What it was about to take is in its hands now.
    void Forget() { target_.Reset(); }

private:
    // The target is out of reach: a take this combatant had begun on it starts again from 0.
    void LeaveTarget();

    Ref<GameObject> target_;
    float nextLook_ = 0.0f;
};

}  // namespace game
