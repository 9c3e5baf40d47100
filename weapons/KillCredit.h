#pragma once
// Who gets the credit when a shot or a blast eliminates someone: the shooter, the ammunition
// type the kill feed shows, the name the feed writes and the icon of the weapon. A shot
// carries it from its launch; a blast takes it from the shot that set it off (a barrel's
// blast keeps its own type, name and icon and only takes the shooter).
#include <string>

#include "platform/core/Behaviours.h"
#include "platform/ui/Sprite.h"

namespace game {

struct KillCredit {
    // The shooter's object; empty for a blast nobody set off, which hurts nobody.
    Ref<GameObject> Shooter;
    int AmmoType = 0;
    std::string ShooterName;
    eng::Sprite WeaponIcon;
};

}  // namespace game
