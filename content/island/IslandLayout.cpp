/*
 * Makes the island's data from a seed: a fixed table gives the town, and the rest is placed by
 * drawing random points until one fits. Builder appends what it places to the layout or to a list
 * of reserved volumes, and Free tests later candidates against both, so whatever is placed first
 * wins the room. Its draws come from one random stream, so adding, dropping or reordering a draw
 * changes what follows it for the same seed. Rejected tries use up draws too.
 */
#include "content/island/IslandLayout.h"

#include <cmath>

#include "content/island/Building.h"
#include "content/island/IslandPalette.h"
#include "content/island/PropGeometry.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"

namespace content {

using eng::Vector2;
using eng::Vector3;

namespace {

// The town: eight buildings facing a plaza, the four big ones with ramps to their roofs.
// Each entry: direction from the centre (degrees), distance, width, depth, ramp, walls, roof.
struct TownEntry {
    float bearing, distance, width, depth;
    bool ramp;
    int wall, roof;
};
// The distance runs to the building's middle: the first entry, 30 out and 12 deep, has its front
// 24 from the centre, which leaves 15 between it and the edge of the plaza.
constexpr TownEntry kTown[] = {
    {0, 30, 12, 12, true, kColourPlasterCream, kColourRoofRed},
    {45, 31, 10, 8, false, kColourPlasterPeach, kColourRoofSlate},
    {90, 30, 12, 12, true, kColourPlasterMint, kColourRoofTeal},
    {135, 31, 14, 9, false, kColourPlasterSky, kColourRoofRed},
    {180, 30, 12, 12, true, kColourPlasterPeach, kColourRoofSlate},
    {225, 31, 10, 8, false, kColourPlasterCream, kColourRoofTeal},
    {270, 30, 12, 12, true, kColourPlasterSky, kColourRoofRed},
    {315, 31, 14, 9, false, kColourPlasterMint, kColourRoofSlate},
};
constexpr float kPlazaRadius = 9;
constexpr float kTownRadius = 52;

// Measured from +Z toward +X like the shore's angles: 0 degrees gives (0, distance) and 90 gives
// (distance, 0).
Vector2 Bearing(float degrees, float distance) {
    return distance * Vector2(std::sin(degrees * eng::kDeg2Rad), std::cos(degrees * eng::kDeg2Rad));
}

// An upright cylinder used for overlap tests, not added to the props. A prop's position is its
// middle, so base is raised by half the height: radius 0.5 and height 1 on the ground give a
// middle at 0.5.
IslandProp Probe(Vector3 base, float radius, float height) {
    IslandProp p;
    p.shape = PropShape::Cylinder;
    p.position = base + Vector3(0, 0.5f * height, 0);
    p.size = {2 * radius, height, 2 * radius};
    return p;
}

class Builder {
public:
    // The shore is drawn from the ground's own generator, so changes to the draws in this class
    // leave the coastline alone.
    explicit Builder(uint64_t seed) : rng_(seed * 2654435761u + 3) { out_.ground = IslandGround(seed); }

    IslandLayout Build() {
        out_.plazaRadius = kPlazaRadius;
        out_.townRadius = kTownRadius;
        // The town goes first because it is placed without asking Free; what is scattered
        // afterwards has to fit around it.
        BuildTown();
        // The tutorial is played out on the plaza, whose loot spawners stand clear of it.
        out_.tutorialSpawns = {{{0, 0, -6}, 0}, {{-3, 0, 5}, 180}, {{3, 0, 5}, 180}};
        // This has to run before the plaza is reserved on the next line, or Free would turn down
        // the points inside it. It also comes after the tutorial spawns, which Free reads.
        ScatterPlaces(out_.spawners, 8, 1, kPlazaRadius, kSpawnerRoom, 0.6f);
        reserved_.push_back(Probe({0, 0, 0}, kPlazaRadius, 4));  // the plaza stays open
        ScatterCrates();
        Scatter(40, 40, 0, [&](Vector2 at) { return Rock(at); });
        Scatter(45, kTownRadius + 6, IslandGround::kBeachWidth, [&](Vector2 at) { return Tree(at); });
        Scatter(40, kPlazaRadius, IslandGround::kBeachWidth, [&](Vector2 at) { return Grass(at); });
        ScatterPlaces(out_.barrels, 8, kPlazaRadius, kTownRadius, kBarrelRoom, 1.2f);
        ScatterPlaces(out_.barrels, 8, kTownRadius, 205, kBarrelRoom, 1.2f);
        ScatterPlaces(out_.chests, 12, kTownRadius, 205, kChestRoom, 1.0f);
        ScatterPlaces(out_.spawners, 36, kTownRadius, 210, kSpawnerRoom, 0.6f);
        // A member is not moved from implicitly, hence the std::move. It leaves out_ emptied, so a
        // Builder is good for one Build.
        return std::move(out_);
    }

private:
    void BuildTown() {
        for (const TownEntry& e : kTown) {
            BuildingPlan plan;
            plan.centre = Bearing(e.bearing, e.distance);
            plan.yaw = e.bearing + 180;  // front toward the plaza
            plan.width = e.width;
            plan.depth = e.depth;
            plan.ramp = e.ramp;
            plan.frontDoors = {e.ramp ? 1.6f : 0.0f};
            // The two buildings 14 wide, at 135 and 315 degrees, pass this test and get a second
            // way out.
            if (e.width >= 14) plan.backDoors = {-3.0f};
            plan.wallColour = e.wall;
            plan.roofColour = e.roof;
            AddBuilding(plan, out_.props, out_.doors);
            Furnish(plan);
        }
        // Keep the doorways clear inside and out.
        for (const IslandDoor& d : out_.doors) {
            IslandProp corridor;
            corridor.position = d.position + Vector3(0, 1.5f, 0);
            corridor.yaw = d.yaw;
            // The box follows the door's yaw: 0.8 wider than the door on either side and 3.5 long
            // both inward and outward. Its middle is 1.5 up, so it starts at the door's floor and
            // reaches 3 above it.
            corridor.size = {d.width + 1.6f, 3, 7};
            reserved_.push_back(corridor);
        }
    }

    // Loot inside every building, a crate in the back-left corner of the small ones, and a
    // spawner on the roofs that a ramp reaches.
    void Furnish(const BuildingPlan& plan) {
        const float in = Building::kWallThickness;
        const float hw = 0.5f * plan.width - in, hd = 0.5f * plan.depth - in;
        // Mind the order of the arguments: x and z are in the building's own frame, and the height
        // comes last and is not turned or offset.
        auto at = [&](float x, float z, float y) {
            Vector2 w = LocalToWorld(plan.centre, plan.yaw, {x, z});
            return Vector3(w.x, y, w.y);
        };
        out_.chests.push_back({at(hw - 1.0f, -hd + 1.0f, Building::kFloorTop), plan.yaw});
        out_.spawners.push_back({at(hw - 1.2f, 0.2f * hd, Building::kFloorTop), plan.yaw});
        if (plan.ramp) {
            out_.spawners.push_back({at(hw - 1.5f, -hd + 1.5f, Building::kRoofTop), plan.yaw});
            return;
        }
        IslandProp crate = Crate(true, 1.4f);
        // Half the crate's edge is 0.7, so it rests on the floor and stands 0.1 clear of both
        // walls.
        Vector3 c = at(-hw + 0.8f, -hd + 0.8f, Building::kFloorTop + 0.7f);
        crate.position = c;
        crate.yaw = plan.yaw;
        out_.props.push_back(crate);
    }

    // The edge counts for metal crates; concrete blocks have one fixed size. Position and yaw are
    // left to the caller.
    IslandProp Crate(bool metal, float edge) {
        IslandProp p;
        p.kind = metal ? PropKind::MetalCrate : PropKind::ConcreteBlock;
        p.size = metal ? Vector3(edge) : Vector3(2.4f, 1.1f, 1.0f);
        p.tag = metal ? "Metal" : "Concrete";
        p.palette = metal ? kColourMetalCrate : kColourConcrete;
        return p;
    }

    // Crates in the town's streets, some stacked two high, and a few further out.
    void ScatterCrates() {
        for (int i = 0; i < 36; ++i) {
            bool town = i < 24;
            for (int tries = 0; tries < 60; ++tries) {
                Vector2 at = RandomPoint(town ? kPlazaRadius + 2 : kTownRadius, town ? kTownRadius : 200);
                bool metal = rng_.value() < 0.6f;
                IslandProp p = Crate(metal, rng_.Range(1.2f, 1.8f));
                p.position = {at.x, 0.5f * p.size.y, at.y};
                p.yaw = rng_.Range(0.0f, 360.0f);
                // A failed try starts over with a new point, material, size and yaw. After 60
                // failures the crate is dropped, so 36 is an upper limit.
                if (!out_.ground.Contains(at, 0) || !OnIsland(out_.ground, p, 2) || !Free(p, 1.5f)) continue;
                out_.props.push_back(p);
                if (metal && rng_.value() < 0.35f) {
                    // The upper crate gets no test of its own and relies on the 1.5 clearance
                    // found for the lower one. On a crate with edge 1.5 it has edge 1.2 and its
                    // middle at 1.5 + 0.6 = 2.1.
                    IslandProp top = p;
                    top.size = Vector3(p.size.x * 0.8f);
                    top.position.y = p.top() + 0.5f * top.size.y;
                    top.yaw = p.yaw + rng_.Range(-20.0f, 20.0f);
                    out_.props.push_back(top);
                }
                break;
            }
        }
    }

    IslandProp Rock(Vector2 at) {
        IslandProp p;
        p.kind = PropKind::Rock;
        // Braces evaluate their items from left to right, so the three draws have a fixed order.
        // Constructor parentheses would leave the order to the compiler, and one seed could give
        // different islands.
        p.size = {rng_.Range(1.5f, 4.0f), rng_.Range(0.8f, 2.5f), rng_.Range(1.5f, 4.0f)};
        p.position = {at.x, 0.5f * p.size.y, at.y};
        p.yaw = rng_.Range(0.0f, 360.0f);
        p.tag = "Concrete";
        p.palette = kColourRock;
        return p;
    }

    // A tree is a solid trunk with a crown above it that shots and walkers pass through.
    std::vector<IslandProp> Tree(Vector2 at) {
        IslandProp trunk;
        trunk.kind = PropKind::TreeTrunk;
        trunk.shape = PropShape::Cylinder;
        float height = rng_.Range(2.6f, 3.6f);
        trunk.size = {0.7f, height, 0.7f};
        trunk.position = {at.x, 0.5f * height, at.y};
        trunk.tag = "Dirt";
        trunk.palette = kColourTrunk;
        IslandProp crown = trunk;
        crown.kind = PropKind::TreeCrown;
        float d = rng_.Range(3.5f, 5.0f), ch = rng_.Range(4.0f, 6.0f);
        crown.size = {d, ch, d};
        // The crown starts 0.6 below the trunk's top so no gap shows: a trunk 3 high with a crown
        // of 5 puts the crown's middle at 4.9, spanning 2.4 to 7.4.
        crown.position.y = height - 0.6f + 0.5f * ch;
        crown.yaw = rng_.Range(0.0f, 360.0f);
        crown.palette = rng_.value() < 0.5f ? kColourLeaves : kColourLeavesLight;
        crown.collider = false;
        return {trunk, crown};
    }

    IslandProp Grass(Vector2 at) {
        IslandProp p;
        p.kind = PropKind::Grass;
        p.shape = PropShape::Cylinder;
        float d = rng_.Range(0.8f, 1.6f);
        p.size = {d, rng_.Range(0.4f, 0.8f), d};
        p.position = {at.x, 0.5f * p.size.y, at.y};
        p.yaw = rng_.Range(0.0f, 360.0f);
        p.tag = "Dirt";
        p.palette = kColourGrassTuft;
        p.collider = false;
        return p;
    }

    template <typename Make>
    void Scatter(int count, float minRadius, float shoreMargin, Make make) {
        for (int i = 0; i < count; ++i)
            for (int tries = 0; tries < 60; ++tries) {
                // The ring may reach past the shore in places; Fits rejects such points. An item
                // that fails 60 times is left out without notice.
                Vector2 at = RandomPoint(minRadius, 230);
                auto made = make(at);
                if (!Fits(made, shoreMargin)) continue;
                Add(made);
                break;
            }
    }

    bool Fits(const IslandProp& p, float shoreMargin) { return OnIsland(out_.ground, p, shoreMargin + 0.5f) && Free(p, 1.0f); }
    // The parts are tested against what is already placed, not against each other, so a crown may
    // overlap its own trunk. One part that fails rejects the whole tree.
    bool Fits(const std::vector<IslandProp>& ps, float shoreMargin) {
        for (const IslandProp& p : ps)
            if (!Fits(p, shoreMargin)) return false;
        return true;
    }
    void Add(const IslandProp& p) { out_.props.push_back(p); }
    void Add(const std::vector<IslandProp>& ps) { out_.props.insert(out_.props.end(), ps.begin(), ps.end()); }

    void ScatterPlaces(std::vector<IslandPlace>& places, int count, float minRadius, float maxRadius, PlaceRoom room,
                       float clearance) {
        for (int i = 0; i < count; ++i)
            for (int tries = 0; tries < 80; ++tries) {
                Vector2 at = RandomPoint(minRadius, maxRadius);
                IslandProp probe = Probe({at.x, 0, at.y}, room.radius, room.height);
                if (!OnIsland(out_.ground, probe, 3) || !Free(probe, clearance)) continue;
                places.push_back({{at.x, 0, at.y}, rng_.Range(0.0f, 360.0f)});
                reserved_.push_back(probe);
                break;
            }
    }

    // Whether `p`, grown sideways by `clearance`, stays out of every prop and reservation.
    bool Free(const IslandProp& p, float clearance) const {
        IslandProp grown = p;
        // Size is the full width, so each side needs one clearance: 1.2 grown by 1.5 becomes 4.2.
        // The height stays, so room above is not asked for.
        grown.size += Vector3(2 * clearance, 0, 2 * clearance);
        for (const IslandProp& q : out_.props)
            if (PropsOverlap(grown, q, 0)) return false;
        for (const IslandProp& q : reserved_)
            if (PropsOverlap(grown, q, 0)) return false;
        // Places are bare points, so they are tested as cylinders of radius 0.8 and height 1.5.
        // This covers those set by hand, which have no reservation.
        for (const auto* list : {&out_.chests, &out_.spawners, &out_.barrels, &out_.tutorialSpawns})
            for (const IslandPlace& place : *list)
                if (PropsOverlap(grown, Probe(place.position, 0.8f, 1.5f), 0)) return false;
        return true;
    }

    // Between radii 1 and 9 the squares run from 1 to 81, so half the points lie beyond the root
    // of 41, about 6.4.
    Vector2 RandomPoint(float minRadius, float maxRadius) {
        // Uniform over the ring's area, not its radius, so the rim is not sparser than the middle.
        float r = std::sqrt(rng_.Range(minRadius * minRadius, maxRadius * maxRadius));
        return Bearing(rng_.Range(0.0f, 360.0f), r);
    }

    eng::Random rng_;
    IslandLayout out_;
    // Volumes to keep clear that are not part of the result.
    std::vector<IslandProp> reserved_;
};

}  // namespace

IslandLayout BuildIsland(uint64_t seed) { return Builder(seed).Build(); }

}  // namespace content
