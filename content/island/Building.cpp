#include "content/island/Building.h"

#include <algorithm>

#include "content/island/IslandPalette.h"
#include "content/island/PropGeometry.h"

namespace content {

using eng::Vector2;
using eng::Vector3;
using B = Building;

namespace {

struct Placer {
    const BuildingPlan& plan;
    std::vector<IslandProp>& props;

    // A box given by its local x and z range and its height range.
    void Box(PropKind kind, float x0, float x1, float y0, float y1, float z0, float z1, int colour,
             PropShape shape = PropShape::Box) {
        if (x1 - x0 <= 1e-3f || z1 - z0 <= 1e-3f || y1 - y0 <= 1e-3f) return;
        IslandProp p;
        p.kind = kind;
        p.shape = shape;
        Vector2 c = LocalToWorld(plan.centre, plan.yaw, {0.5f * (x0 + x1), 0.5f * (z0 + z1)});
        p.position = {c.x, 0.5f * (y0 + y1), c.y};
        p.yaw = plan.yaw;
        p.size = {x1 - x0, y1 - y0, z1 - z0};
        p.tag = "Concrete";
        p.palette = colour;
        props.push_back(p);
    }
};

}  // namespace

void AddBuilding(const BuildingPlan& plan, std::vector<IslandProp>& props, std::vector<IslandDoor>& doors) {
    Placer put{plan, props};
    const float hw = 0.5f * plan.width, hd = 0.5f * plan.depth, t = B::kWallThickness, h = B::kWallHeight;
    const float halfDoor = 0.5f * B::kDoorWidth;

    put.Box(PropKind::Floor, -hw + t, hw - t, 0, B::kFloorThickness, -hd + t, hd - t, kColourFloorWood);

    // Front and back walls span the full width, cut by their doorways; the side walls fit between.
    for (int side : {1, -1}) {
        float z0 = side > 0 ? hd - t : -hd, z1 = z0 + t;
        std::vector<float> cuts = side > 0 ? plan.frontDoors : plan.backDoors;
        std::sort(cuts.begin(), cuts.end());
        float x = -hw;
        for (float door : cuts) {
            if (door - halfDoor < x + t || door + halfDoor > hw - t) continue;  // no room beside a corner
            put.Box(PropKind::Wall, x, door - halfDoor, 0, h, z0, z1, plan.wallColour);
            put.Box(PropKind::Wall, door - halfDoor, door + halfDoor, B::kDoorHeight, h, z0, z1, plan.wallColour);
            Vector2 at = LocalToWorld(plan.centre, plan.yaw, {door, side * (hd - 0.5f * t)});
            doors.push_back({{at.x, 0, at.y}, plan.yaw + (side > 0 ? 0.0f : 180.0f), B::kDoorWidth, B::kDoorHeight});
            x = door + halfDoor;
        }
        put.Box(PropKind::Wall, x, hw, 0, h, z0, z1, plan.wallColour);
    }
    for (int side : {1, -1}) {
        float x0 = side > 0 ? hw - t : -hw;
        put.Box(PropKind::Wall, x0, x0 + t, 0, h, -hd + t, hd - t, plan.wallColour);
    }

    const float roofY0 = h, roofY1 = B::kRoofTop;
    if (!plan.ramp || plan.depth < B::kMinRampDepth) {
        put.Box(PropKind::Roof, -hw, hw, roofY0, roofY1, -hd, hd, plan.roofColour);
        return;
    }
    // The ramp climbs along the left wall toward the front and ends level with the roof top,
    // 2.5 units short of the front wall. The roof is open above the whole ramp: walkers keep
    // their headroom, and the ramp's solid stays clear of the roof everywhere.
    const float rx0 = -hw + t, rx1 = rx0 + B::kRampWidth;
    const float rz1 = hd - t - 2.5f, rz0 = rz1 - B::kRampLength;
    put.Box(PropKind::Ramp, rx0, rx1, B::kFloorTop, roofY1, rz0, rz1, kColourConcrete, PropShape::Wedge);
    const float hz0 = rz0;
    put.Box(PropKind::Roof, -hw, hw, roofY0, roofY1, -hd, hz0, plan.roofColour);
    put.Box(PropKind::Roof, -hw, hw, roofY0, roofY1, rz1, hd, plan.roofColour);
    put.Box(PropKind::Roof, -hw, rx0, roofY0, roofY1, hz0, rz1, plan.roofColour);
    put.Box(PropKind::Roof, rx1, hw, roofY0, roofY1, hz0, rz1, plan.roofColour);
}

}  // namespace content
