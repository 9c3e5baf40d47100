#pragma once
// How the weapon bar reads the followed combatant's guns at a glance, every frame: the held
// slot framed in the accent colour, an empty magazine's count in red, the cue over the bar
// ("RELOADING" while the spare rounds go in, "NO AMMO" when there are none), and the reload
// fill drawn strongly over the slot. Empty slots show no count at all.
#include <vector>

#include "platform/core/Behaviours.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace game {
class MatchFlow;
}

namespace content {

class WeaponBarLook : public eng::Behaviour {
public:
    eng::Ref<game::MatchFlow> Match;
    // One frame per slot, behind it, shown on the held one; the slots' ammunition counts.
    std::vector<eng::Ref<eng::Image>> Frames;
    std::vector<eng::Ref<eng::Text>> Counts;
    eng::Ref<eng::Text> Cue;
    eng::Color Ink{1, 1, 1, 1};
    eng::Color Empty{0.95f, 0.25f, 0.25f, 1};
    eng::Color Reloading{1.0f, 0.78f, 0.18f, 1};

    void Update() override;
};

}  // namespace content
