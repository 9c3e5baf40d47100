#pragma once
// The firing range: the match scene with the lobby skipped, every weapon kind laid out at the
// player's feet, ammunition and drinks, barrels, a chest and a row of bots standing still
// downrange, so a player can try every gun, a barrel chain and a chest without waiting for the
// storm. `--scene range`.
#include <vector>

#include "platform/core/Behaviours.h"

namespace game {
class MatchFlow;
}

namespace content {

class RangeSetup : public eng::Behaviour {
public:
    eng::Ref<game::MatchFlow> Match;
    std::vector<const eng::Template*> weapons;
    const eng::Template* barrel = nullptr;
    const eng::Template* chest = nullptr;
    const eng::Template* ammo = nullptr;
    // Laid at either end of the ammunition's row.
    std::vector<const eng::Template*> drinks;
    // Where the player lands; everything else is laid out from it, ahead along +Z.
    eng::Vector3 spot{40.0f, 0.0f, -90.0f};

    void Update() override;

private:
    bool placedPlayer_ = false;
    bool laidOut_ = false;
};

}  // namespace content
