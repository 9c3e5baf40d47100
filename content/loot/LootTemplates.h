#pragma once
// The match's loot that is not a weapon: an ammunition box for each ammo type, a shield and a
// health drink, and the chest that bursts into them. Each pick-up has a small body, so it
// drops where it is scattered and lands by the landing rule, a take ring over it that fills
// over the second of contact, and an effect for when it is drunk or opened.
#include <array>
#include <vector>

#include "weapons/AmmoTypes.h"
#include "content/island/IslandProp.h"
#include "content/match/Combatants.h"
#include "platform/core/Behaviours.h"

namespace game {
class LootScatter;
}

namespace content {

class GameAssets;

// The templates, kept on the controller object so they live exactly as long as the match.
class LootContent : public eng::Behaviour {
public:
    std::array<eng::Template, game::kGunAmmoTypes> ammoBoxes;
    eng::Template shieldDrink, healthDrink, chest;
    // The arena's chests stand under this one object.
    eng::Ref<eng::GameObject> chests;
};

// How a player reads an ammunition box: the ammunition's name, and the colour its box and its
// take ring are painted in. A type no gun fires reads as plain white "Ammo".
struct AmmoLabel {
    const char* name;
    eng::Color color;
};
AmmoLabel AmmoLabelOf(int type);

// Builds the templates onto `controller`, makes them the pick-ups the match scatters (so
// many of them), and puts a chest at each of `chestPlaces`, under one object. Call it while
// building the match scene, before the match wakes.
LootContent& BuildLoot(eng::GameObject& controller, game::LootScatter& scatter,
                       const std::vector<IslandPlace>& chestPlaces, const GameAssets& assets);

}  // namespace content
