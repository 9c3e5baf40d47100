#pragma once
// The playable characters, in shop order: each one's body, price, cape and the rotation at
// which the menu shows it (Euler degrees; facing the camera by default).
#include <span>

#include "content/models/HumanoidLook.h"

namespace content {

struct CharacterLook {
    HumanoidLook body;
    int price = 0;
    eng::Vector3 Rot{0.0f, 180.0f, 0.0f};
    bool cape = false;
    eng::Color capeColor{0.8f, 0.1f, 0.1f, 1.0f};
};

std::span<const CharacterLook> CharacterLooks();

}  // namespace content
