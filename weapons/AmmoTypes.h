#pragma once
// Ammunition types: the index of a combatant's spare counters (WeaponBearer::SpareAmmo), of
// the HUD's ammunition icons and of the boxes that refill them. Every shot carries its
// weapon's type so that a hit is credited to it; an elimination that no weapon made carries
// one of the causes past the counters.
namespace game {

enum AmmoKind : int {
    kAmmoLight = 0,
    kAmmoMedium = 1,
    kAmmoHeavy = 2,
    kAmmoShells = 3,
    kAmmoRockets = 4,
    // A drink's spare uses: taking a drink adds its extra uses here, and an empty drink
    // reloads from here like a gun. Each kind keeps its own, so a shield drink never
    // refills a health drink.
    kAmmoShieldDrink = 5,
    kAmmoHealthDrink = 6,
};
// The guns' types: each has a box to find.
inline constexpr int kGunAmmoTypes = 5;
// How many spare counters every combatant has.
inline constexpr int kAmmoTypes = 7;

// Causes of an elimination, never a counter: the storm, and a fall out of the world.
inline constexpr int kStormAmmoType = 100;
inline constexpr int kFallAmmoType = 200;

// Cases of these types are drawn as shotgun shells.
inline constexpr int kShellCaseAmmoType = kAmmoShells;
// An elimination by these types throws the body through the air.
inline constexpr bool IsLaunchDeath(int ammoType) { return ammoType == kAmmoShells || ammoType == kAmmoRockets; }

}  // namespace game
