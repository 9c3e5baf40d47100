/*
 * Holds the table that ties each icon's name and size to its painter, and the lookups into it.
 * Ammo types go through a second list of names, whose strings must match names in the table.
 */
#include "content/art/Icons.h"

#include "content/FindByName.h"

namespace content {

namespace {

// Ammo type -> icon. Types 3 (shells) and 4 (rockets) are the launch-death types.
constexpr const char* kAmmoIcons[] = {"ammo_light", "ammo_medium", "ammo_heavy", "ammo_shells", "ammo_rockets"};

}  // namespace

const std::vector<IconDef>& Icons() {
    // Built on the first call and kept until the program ends, so references to it stay valid.
    // Width and height must suit the fixed coordinates in the painter.
    static const std::vector<IconDef> icons = {
        {"weapon_pistol", 128, 64, PaintPistol},
        {"weapon_assault_rifle", 128, 64, PaintAssaultRifle},
        {"weapon_smg", 128, 64, PaintSubmachineGun},
        {"weapon_shotgun", 128, 64, PaintShotgun},
        {"weapon_sniper", 128, 64, PaintSniperRifle},
        {"weapon_rocket_launcher", 128, 64, PaintRocketLauncher},
        {"drink_shield", 128, 64, PaintShieldDrink},
        {"drink_health", 128, 64, PaintHealthDrink},
        {"ammo_light", 64, 64, PaintAmmoLight},
        {"ammo_medium", 64, 64, PaintAmmoMedium},
        {"ammo_heavy", 64, 64, PaintAmmoHeavy},
        {"ammo_shells", 64, 64, PaintAmmoShells},
        {"ammo_rockets", 64, 64, PaintAmmoRockets},
        {"storm", 64, 64, PaintStorm},
        {"coin", 64, 64, PaintCoin},
        {"skull", 64, 64, PaintSkull},
        {"knob_look", 128, 128, PaintKnobLook},
        {"knob_shoot", 128, 128, PaintKnobShoot},
        {"slot_empty", 64, 64, PaintEmptySlot},
        {"health", 64, 64, PaintHealth},
        {"shield", 64, 64, PaintShield},
        {"button", 64, 64, PaintButton},
        {"button_pressed", 64, 64, PaintButtonPressed},
        {"frame", 64, 64, PaintFrame},
        {"particle", 64, 64, PaintParticle},
        {"white", 4, 4, PaintWhite},
    };
    return icons;
}

const IconDef* FindIcon(const char* name) { return FindByName(Icons(), name); }

const char* AmmoIconName(int ammoType) {
    // The limit comes from the array itself, so with five names 4 is the last valid type and both
    // -1 and 5 give null.
    return ammoType >= 0 && ammoType < AmmoIconCount() ? kAmmoIcons[ammoType] : nullptr;
}

int AmmoIconCount() { return static_cast<int>(std::size(kAmmoIcons)); }

}  // namespace content
