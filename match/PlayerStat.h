#pragma once
// The plate over an ally of the followed combatant: its name, health and shield with their
// labels, and a mark when its team is not the player's (spectating another team). The match
// HUD makes the plates, keeps them over their combatants on screen and fills them.
#include <string>

#include "platform/core/Behaviours.h"

namespace eng {
class Slider;
class Text;
}  // namespace eng

namespace game {

class Player;

class PlayerStat : public Behaviour {
public:
    Ref<eng::Slider> HealthSlider;
    Ref<eng::Slider> ShieldSlider;
    Ref<eng::Text> NameText;
    Ref<GameObject> EnemyObj;
    // The combatant the plate is over while it is handed out.
    Ref<Player> Over;

    void UpdateDetails(const Player& TheP, int StartTeam, int currentTeam);

private:
    std::string scratch_;
};

}  // namespace game
