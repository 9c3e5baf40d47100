#pragma once
// Cosmetic choices (when a blink comes, which colour a glow drifts to, which flag a spawner
// puts up) draw from a generator of
// their own, seeded from the behaviour's place among the scene's objects, never from the
// engine's: the match's own sequence of numbers, and so the match a seed plays, stays the same
// whether or not anything blinks or glows.
#include <cstdint>

#include "platform/core/Object.h"
#include "platform/core/Random.h"

namespace game {

inline eng::Random CosmeticRandom(const eng::Object& owner) {
    return eng::Random{0x9E3779B97F4A7C15ull ^ (static_cast<uint64_t>(owner.slot()) << 24 | owner.generation())};
}

}  // namespace game
