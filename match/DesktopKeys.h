#pragma once
// On a desktop the number keys 1 to 4 choose weapon slots and R reloads, through the same
// match manager operations as the HUD's buttons.
#include "platform/core/Behaviours.h"

namespace game {

class GameManager;

class DesktopKeys : public Behaviour {
public:
    Ref<GameManager> TheMan;

    void Update() override;
};

}  // namespace game
