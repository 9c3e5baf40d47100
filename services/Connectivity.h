#pragma once
// May play proceed? The match and the menu call ManualUpdate once a frame, before
// anything reads IsConnected. This game needs no network to play, so the answer is always yes:
// there is no probe, no pause and no offline notice.
#include "platform/core/Behaviours.h"

namespace game {

class Connectivity : public Behaviour {
public:
    // The authored starting value is never seen: ManualUpdate runs before the first read.
    bool IsConnected = false;

    void ManualUpdate() { IsConnected = true; }
};

}  // namespace game
