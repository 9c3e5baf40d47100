#pragma once
// The set of character and zombie models under a combatant (or the menu's display model), of
// which exactly one is shown; the shown model's animator is the one the combatant drives.
#include <vector>

#include "platform/core/Behaviours.h"
#include "platform/ui/Sprite.h"

namespace eng {
class AudioSource;
}

namespace game {

class Models : public Behaviour {
public:
    std::vector<Ref<GameObject>> CharModels;
    std::vector<Ref<GameObject>> ZombieModels;
    // Shop icon per character, in the order of CharModels.
    std::vector<eng::Sprite> TheSprites;
    std::vector<int> Prices;
    // The character shown in the menu.
    int ActiveOne = 0;
    Ref<eng::AudioSource> FootStepSound;

    void Start() override;

    // Shows character (or zombie) Which and makes its animator the combatant's Anim. An index
    // outside the set shows the first model.
    void GetAnim(int Which);
    void GetZombsAnim(int Which);
    void PlayFootStepSound();
};

}  // namespace game
