#pragma once
// Hears of every coin collected (the match manager, beside the coin pool, pays it).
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
