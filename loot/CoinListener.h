#pragma once
// Hears of every coin collected (the match's rewards, beside the coin pool, pay it).
#include "platform/core/Behaviours.h"

namespace game {

class CoinListener {
public:
    // A coin worth `value` was collected by the combatant of `collector`.
    virtual void CoinCollected(int value, GameObject& collector) = 0;

protected:
    ~CoinListener() = default;
};

}  // namespace game
