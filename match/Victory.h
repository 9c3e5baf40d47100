#pragma once
// The victory panel's effects: each is an object with its sound and, mostly, its particles.
// The scene decides which plays when (the panel's own cue), so nothing in the match calls it.
#include <vector>

#include "platform/core/Behaviours.h"

namespace game {

class Victory : public Behaviour {
public:
    std::vector<Ref<GameObject>> TheEffects;

    // Shows effect Which and plays its sound and particles; an index without an effect does
    // nothing.
    void Effect(int Which);
};

}  // namespace game
