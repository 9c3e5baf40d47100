#pragma once
// The weapon kinds of the game, authored in one table: how each one looks, sounds and fights.
// Guns differ in rhythm (a slow heavy pistol, a steady rifle, a spraying submachine gun, a
// three-pellet shotgun that falls off fast, a sniper that hits hard and rarely), so a fight
// lasts a few seconds and the choice of gun matters.
#include <array>

#include "weapons/AmmoTypes.h"
#include "platform/core/MathTypes.h"

namespace content {

using game::kAmmoHeavy;
using game::kAmmoLight;
using game::kAmmoMedium;
using game::kAmmoRockets;
using game::kAmmoShells;
using game::kAmmoHealthDrink;
using game::kAmmoShieldDrink;

struct WeaponKind {
    const char* name;
    const char* icon;   // in the icon atlas
    const char* sound;  // the shot's clip
    int ammoType;
    bool projectile;    // shots are explosive rockets
    bool consumable;    // a drink
    bool shield;        // a drink of shield (else health)
    float damage;       // per projectile at launch; per use for a drink
    float decay;        // damage lost per second of flight
    float fireRate;     // seconds between shots
    int magazine;
    float reloadRate;   // share of a reload done per second
    float force;        // launch force (and speed)
    int muzzles;
    float shakeAmount, shakeDuration;
    float length;       // of the model, metres
    eng::Color body, accent;
};

inline constexpr std::array<WeaponKind, 8> kWeaponKinds{{
    {"Pistol", "weapon_pistol", "gun_pistol", kAmmoLight, false, false, false, 24, 6, 0.32f, 12, 1.1f, 110, 1,
     0.04f, 0.05f, 0.35f, {0.25f, 0.27f, 0.3f, 1}, {0.9f, 0.7f, 0.2f, 1}},
    {"Assault rifle", "weapon_assault_rifle", "gun_rifle", kAmmoMedium, false, false, false, 17, 4, 0.11f, 30, 0.6f,
     150, 1, 0.05f, 0.05f, 0.85f, {0.3f, 0.33f, 0.25f, 1}, {0.6f, 0.45f, 0.25f, 1}},
    {"Submachine gun", "weapon_smg", "gun_smg", kAmmoLight, false, false, false, 11, 8, 0.07f, 35, 0.8f, 130, 1,
     0.035f, 0.04f, 0.6f, {0.2f, 0.22f, 0.28f, 1}, {0.3f, 0.7f, 0.95f, 1}},
    {"Shotgun", "weapon_shotgun", "gun_shotgun", kAmmoShells, false, false, false, 16, 24, 0.85f, 6, 0.5f, 100, 3,
     0.14f, 0.1f, 0.9f, {0.45f, 0.28f, 0.15f, 1}, {0.2f, 0.2f, 0.22f, 1}},
    {"Sniper rifle", "weapon_sniper", "gun_sniper", kAmmoHeavy, false, false, false, 85, 2, 1.4f, 5, 0.4f, 230, 1,
     0.22f, 0.15f, 1.2f, {0.18f, 0.25f, 0.2f, 1}, {0.1f, 0.1f, 0.1f, 1}},
    {"Rocket launcher", "weapon_rocket_launcher", "gun_rocket", kAmmoRockets, true, false, false, 80, 0, 1.8f, 1,
     0.35f, 45, 1, 0.3f, 0.2f, 1.1f, {0.35f, 0.4f, 0.3f, 1}, {0.9f, 0.25f, 0.15f, 1}},
    {"Shield drink", "drink_shield", "popup", kAmmoShieldDrink, false, true, true, 50, 0, 1.0f, 2, 1, 0, 0, 0, 0,
     0.25f, {0.25f, 0.55f, 1.0f, 1}, {0.85f, 0.95f, 1.0f, 1}},
    {"Health drink", "drink_health", "popup", kAmmoHealthDrink, false, true, false, 40, 0, 1.0f, 2, 1, 0, 0, 0, 0,
     0.25f, {0.3f, 0.85f, 0.35f, 1}, {0.95f, 1.0f, 0.9f, 1}},
}};

}  // namespace content
