#pragma once
// A coin dropped where the player eliminated someone. It spins in place and is collected when
// the player that earned it walks within a unit of it. Coins are pooled (CoinPool) and
// advanced by the pool; they have no frame update of their own.
#include "platform/core/Behaviours.h"

namespace game {

class CoinPool;

class Coin : public Behaviour {
public:
    // Spin in Euler degrees per second, times Speed.
    Vector3 Rot{0.0f, 5.0f, 0.0f};
    float Speed = 5.0f;
    // Who may collect it: the followed combatant when it was handed out.
    Ref<Transform> Collector;
    // When the pool may hand it out again; 0 once collected.
    float Timestamp = 0.0f;
    // The pool that built it, which hears of its collection.
    Ref<CoinPool> Pool;

    static constexpr int kValue = 10;
    static constexpr float kReach = 1.0f;

    void ManualUpdate();
};

}  // namespace game
