#pragma once
// Loot that is not a weapon: an ammunition box, a shield or health drink, or a chest. This is
// its record as the match and the combatants read it; the take and the chest's contents are
// its own operations, which come with the loot.
#include <vector>

#include "platform/core/Behaviours.h"

namespace eng {
class Image;
class ParticleSystem;
}  // namespace eng

namespace game {

class Collectible : public Behaviour {
public:
    bool IsChest = false;
    std::vector<Ref<Transform>> SpawnPos;
    std::vector<const Template*> TheObjs;
    Ref<GameObject> Opened;
    Ref<GameObject> NotOpened;
    // A drink rather than an ammunition box.
    bool NotAmmo = false;
    bool IsShield = false;
    float HowMuchHealth = 100.0f;
    int WhichAmmo = 0;
    int HowMany = 10;
    float LoadTakeTime = 0.0f;
    Ref<eng::Image> LoadTakeImg;
    Ref<GameObject> TheCanvas;
    Ref<Transform> Taker;
    Ref<eng::ParticleSystem> TakeEffect;
};

}  // namespace game
