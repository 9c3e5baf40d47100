#pragma once
// Names what lies near the player: over each of the few nearest pick-ups on the ground (guns,
// drinks, ammunition boxes, closed chests) a small dark tag with its name in its colour, so a
// player reads at a glance which of the beams is worth the walk. Guns come first: when more
// lies in reach than there are tags, the nearest guns keep theirs and the rest go to the
// nearest of everything else. Far loot keeps only its beam, loot being taken only its take
// ring. The tags are made once; a frame only moves them, and a name is set only when a tag
// moves to another pick-up.
#include <array>
#include <string_view>

#include "platform/core/Behaviours.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace game {
class Collectible;
class MatchFlow;
class Weapon;
}  // namespace game

namespace content {

// What a pick-up's tag reads, and the colour it is written in.
struct LootName {
    std::string_view text;
    eng::Color color;
};
// A gun by its kind in its rarity's colour, a weapon-slot drink by its kind in white.
LootName NameOf(const game::Weapon& w);
// A box by its ammunition in that ammunition's colour, a drink by what it restores ("+50
// Shield") in its bar's colour, a chest "CHEST" in gold. `buffer` holds a drink's text.
LootName NameOf(const game::Collectible& c, std::array<char, 32>& buffer);

class LootLabels : public eng::Behaviour {
public:
    // Room for a chest's burst and the gun beside it, few enough not to bury the screen.
    static constexpr int kTags = 6;
    struct Tag {
        eng::Ref<eng::Image> box;
        eng::Ref<eng::Text> name;
    };
    eng::Ref<game::MatchFlow> Match;
    std::array<Tag, kTags> Tags;
    // Metres from the player within which a pick-up is named.
    float Reach = 14.0f;
    // Metres over the pick-up where its tag hangs; a chest's over its lid.
    float Lift = 0.9f;
    float ChestLift = 1.5f;

    // Lays out the longest name once on every tag, so that no later name grows a buffer.
    void Start() override;
    void LateUpdate() override;

    // The pick-up tag `i` names now, or null (for tests).
    const eng::Behaviour* Named(int i) const { return shown_[i].Get(); }

private:
    std::array<eng::Ref<eng::Behaviour>, kTags> shown_;
};

}  // namespace content
