#pragma once
// A template for every weapon kind of the table: the weapon record with its authored values,
// its body for the fall from the sky, the look lying on the ground (with a glow so loot reads
// from afar) and the look held in the hand (the gun model that recoils, the grips and aim
// pivot for the aiming rig, the muzzles with their sound, flash and case port), and the take
// ring over it.
#include <vector>

#include "content/weapons/WeaponKinds.h"
#include "platform/core/Component.h"
#include "platform/core/Template.h"

namespace content {

class GameAssets;
class ModelLibrary;

// Loot lies on this layer.
inline constexpr int kLootLayer = 9;

// The library and the assets must outlive the templates and what they build.
std::vector<eng::Template> WeaponTemplates(ModelLibrary& models, const GameAssets& assets);

// The colour of a gun's rarity (its beam's); clear for a drink.
eng::Color RarityTint(const WeaponKind& k);
// The colour a pick-up's name is written in: its rarity's, white for a drink.
eng::Color LootTint(const WeaponKind& k);

// What a weapon was built as, for whatever names it to a player.
class LootKind : public eng::Component {
public:
    const WeaponKind* kind = nullptr;
};

}  // namespace content
