#pragma once
// The match as a combatant sees it: who else is in it, the loot in play, the storm, the camera
// rig, whom the camera follows, the state of the match and the player's control inputs; and
// whom it reports to. The match manager is one; a combatant finds it on the object tagged
// "GameController" (or is given it).
#include <string>
#include <vector>

#include "combatants/CombatantListener.h"
#include "combatants/Elimination.h"
#include "platform/core/Behaviours.h"

namespace game {

class Collectible;
class MCamera;
class Player;
class StormCircle;
class Weapon;

// The player's control inputs for this frame.
struct ControlInputs {
    // Touch: the move and aim sticks, and the auto-shoot button.
    Vector2 moveStick{0.0f};
    Vector2 aimStick{0.0f};
    bool autoShootHeld = false;
    // Desktop: the horizontal and vertical movement axes.
    Vector2 moveKeys{0.0f};
};

class Arena : public Behaviour {
public:
    // Every combatant still in the match, in the order they joined.
    virtual const std::vector<Ref<Player>>& Roster() const = 0;
    // Loot in play: lying weapons, pick-ups (drinks and boxes), closed chests.
    virtual const std::vector<Ref<Weapon>>& WeaponsInPlay() const = 0;
    virtual const std::vector<Ref<Collectible>>& PickUpsInPlay() const = 0;
    virtual const std::vector<Ref<Collectible>>& ChestsInPlay() const = 0;
    virtual StormCircle* Storm() const = 0;
    virtual MCamera* CameraRig() const = 0;
    // The combatant the camera follows: the human until it is out, then whoever is spectated.
    virtual Player* Followed() const = 0;
    virtual bool InTutorial() const = 0;
    virtual bool Over() const = 0;
    virtual bool TouchDevice() const = 0;
    // The names bots are given (with a number after them).
    virtual const std::vector<std::string>& BotNames() const = 0;
    virtual ControlInputs Controls() const = 0;
    virtual CombatantListener& Listener() = 0;

    EliminationSubscribers& Eliminations() { return eliminations_; }

private:
    EliminationSubscribers eliminations_;
};

}  // namespace game
