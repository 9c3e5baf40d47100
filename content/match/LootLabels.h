#pragma once
// Names what lies near the player: over each of the few nearest guns and drinks on the ground
// a small dark tag with the pick-up's name in its rarity's colour, so a player reads at a
// glance which of the beams is worth the walk. Far loot keeps only its beam. The tags are made
// once; a frame only moves them, and a name is set only when a tag moves to another pick-up.
#include <array>

#include "platform/core/Behaviours.h"
#include "weapons/Weapon.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace game {
class GameManager;
}  // namespace game

namespace content {

struct WeaponKind;

class LootLabels : public eng::Behaviour {
public:
    static constexpr int kTags = 4;
    struct Tag {
        eng::Ref<eng::Image> box;
        eng::Ref<eng::Text> name;
    };
    eng::Ref<game::GameManager> TheMan;
    std::array<Tag, kTags> Tags;
    // Metres from the player within which a pick-up is named.
    float Reach = 14.0f;
    // Metres over the pick-up where its tag hangs.
    float Lift = 0.9f;

    void LateUpdate() override;

    // The pick-up tag `i` names now, or null (for tests).
    const game::Weapon* Named(int i) const { return shown_[i].Get(); }

private:
    std::array<eng::Ref<game::Weapon>, kTags> shown_;
};

}  // namespace content
