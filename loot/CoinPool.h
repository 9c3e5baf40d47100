#pragma once
// The twenty coins the player's eliminations drop, built once on the controller object when
// the match starts and reused for the whole match. A coin is handed out again once it has
// been collected or has lain unclaimed for a minute; the getter switches it off first, and
// the caller places it and switches it on. Each collected coin is reported to the
// CoinListener on the pool's own object.
#include <vector>

#include "platform/core/Behaviours.h"
#include "platform/core/Template.h"

namespace game {

class Coin;

class CoinPool : public Behaviour {
public:
    static constexpr int kCoins = 20;

    // A template with a Coin; without one no coin is built.
    Template TheCoin;
    std::vector<Ref<GameObject>> TheCoins;
    // Parent of every coin and the point where they are built; the pool's own object when
    // empty.
    Ref<Transform> CoinHolder;

    // Builds every coin, switched off, before the pool's first frame.
    void Start() override;
    // The match's first call each frame: the coins that lie spin and can be taken.
    void ManualUpdate();
    // A coin for `collector` to collect, switched off: the first whose reuse time has passed
    // (reserved for a minute from now), else the first one that is off (its reuse time kept;
    // it gets `collector` only if it had nobody). Null when every coin is reserved and lying.
    GameObject* GetCoins(Transform* collector);
    // A coin of this pool worth `value` was collected by `collector`.
    void Collected(int value, GameObject& collector);

private:
    std::vector<Ref<Coin>> coins_;
};

}  // namespace game
