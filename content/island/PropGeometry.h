#pragma once
// Exact solid tests between props and the standing shapes used to place things among them.
// A wedge is tested as its whole box, which errs on the side of "in the way". All tests allow
// `tolerance` of contact, so pieces that only touch (a roof resting on its walls) do not count.
#include <vector>

#include "content/island/IslandGround.h"
#include "content/island/IslandProp.h"

namespace content {

// The prop's footprint corners on the ground (four for boxes and wedges, eight around a cylinder).
std::vector<eng::Vector2> FootprintCorners(const IslandProp& p);
// Whether the ground point lies within the prop's footprint, grown by `margin`.
bool FootprintContains(const IslandProp& p, eng::Vector2 xz, float margin = 0);
// Whether the two solids share more than `tolerance` of depth on every separating axis.
bool PropsOverlap(const IslandProp& a, const IslandProp& b, float tolerance = 1e-3f);
// Whether an upright capsule standing at `base` (radius, total height) cuts into the prop.
bool CapsuleHits(const IslandProp& p, eng::Vector3 base, float radius, float height, float tolerance = 1e-3f);
// Whether the whole footprint is on the island, `margin` inside the shore.
bool OnIsland(const IslandGround& ground, const IslandProp& p, float margin = 0);
// Height of a ramp's surface above the ground point, or a negative value off its footprint.
float RampSurface(const IslandProp& ramp, eng::Vector2 xz);
// Angle of a ramp's surface in degrees.
float RampSlope(const IslandProp& ramp);
// The point a prop's local (x, z) offset lands on in world (x, z).
eng::Vector2 LocalToWorld(eng::Vector2 centre, float yawDegrees, eng::Vector2 local);

}  // namespace content
