#pragma once
// The first match on a new installation runs as a short tutorial. The steps it walks the
// player through come with the tutorial itself; what the match set-up needs already is where
// its two bots stand.
#include <vector>

#include "platform/core/Behaviours.h"

namespace game {

class Tutorial : public Behaviour {
public:
    // Entries 1 and 2 are where the tutorial's bots are put (20 units above them).
    std::vector<Ref<Transform>> SpawnPos;
};

}  // namespace game
