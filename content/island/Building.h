#pragma once
// An enterable one-room building: a floor slab, four walls with doorways cut into the front
// and back walls, a flat roof resting on the walls, and optionally a ramp along the left wall
// up through an opening in the roof. Every piece touches its neighbours without overlapping.
#include <vector>

#include "content/island/IslandProp.h"

namespace content {

struct BuildingPlan {
    eng::Vector2 centre{0};  // ground (x, z)
    float yaw = 0;           // the front wall faces the building's +Z
    float width = 10, depth = 10;
    bool ramp = false;  // needs a depth of at least kMinRampDepth
    std::vector<float> frontDoors, backDoors;  // door centres along the local x axis
    int wallColour = 0, roofColour = 0;
};

struct Building {
    static constexpr float kWallHeight = 3.6f;
    static constexpr float kWallThickness = 0.4f;
    static constexpr float kFloorThickness = 0.15f;
    static constexpr float kRoofThickness = 0.3f;
    static constexpr float kDoorWidth = 2.4f;
    static constexpr float kDoorHeight = 2.6f;
    static constexpr float kRampWidth = 2.2f;
    static constexpr float kRampLength = 6.8f;
    static constexpr float kMinRampDepth = 12;
    static constexpr float kFloorTop = kFloorThickness;
    static constexpr float kRoofTop = kWallHeight + kRoofThickness;
};

// Appends the building's props and doorways. Doors that would not fit between the corners
// are left out.
void AddBuilding(const BuildingPlan& plan, std::vector<IslandProp>& props, std::vector<IslandDoor>& doors);

}  // namespace content
