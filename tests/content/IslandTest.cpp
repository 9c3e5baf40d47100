/*
 * Checks the island as plain data, with no engine or scene. The geometry tests come first and pin
 * down overlap and capsule hits on hand-made boxes and cylinders, because the island checks rely
 * on those same functions to find props that cut into each other, blocked doors and places without
 * room. The seeded tests share one cached layout per seed through Island(), which is built on
 * first use and then only read. The remaining tests build their own layouts or a single building.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "content/island/Building.h"
#include "content/island/IslandLayout.h"
#include "content/island/IslandPalette.h"
#include "content/island/PropGeometry.h"
#include "platform/core/Mathf.h"

namespace {

using namespace content;
using eng::Vector2;
using eng::Vector3;

// The checks on the finished island run over a few seeds: the town is authored, but what is
// scattered around it changes with the seed and must hold for every one.
class IslandSeeds : public ::testing::TestWithParam<uint64_t> {
protected:
    // Layouts are kept in a function static, so each seed is built once per process however many
    // tests use it. Map nodes do not move when others are added, so the returned reference stays
    // good, and pointers to its props can be compared.
    const IslandLayout& Island() {
        static std::map<uint64_t, IslandLayout> built;
        auto it = built.find(GetParam());
        if (it == built.end()) it = built.emplace(GetParam(), BuildIsland(GetParam())).first;
        return it->second;
    }
    // The base is the capsule's lowest point. The exception is matched by address, so it must
    // point into Island().props itself; a copy of the prop would still be hit.
    bool HitsAnySolid(Vector3 base, float radius, float height, const IslandProp* except = nullptr) {
        for (const IslandProp& p : Island().props)
            if (p.collider && &p != except && CapsuleHits(p, base, radius, height)) return true;
        return false;
    }
    void ExpectGoodPlaces(const std::vector<IslandPlace>& places, PlaceRoom room, size_t atLeast, const char* what);
};
// Every TEST_P below runs once for each of these seeds, so a new seed here multiplies the whole
// suite.
INSTANTIATE_TEST_SUITE_P(Seeds, IslandSeeds, ::testing::Values(1u, 11u, 12u, 2026u));

// The position is the box's centre, so a box standing on the ground has y at half its height. The
// shape is left at IslandProp's default, and yaw is in degrees.
IslandProp BoxAt(Vector3 centre, Vector3 size, float yaw = 0) {
    IslandProp p;
    p.position = centre;
    p.size = size;
    p.yaw = yaw;
    return p;
}

// The diameter fills both x and z, so the radius is half of it: two cylinders of diameter 2 touch
// when their centres are 2 apart.
IslandProp CylinderAt(Vector3 centre, float diameter, float height) {
    IslandProp p = BoxAt(centre, {diameter, height, diameter});
    p.shape = PropShape::Cylinder;
    return p;
}

TEST(PropGeometry, OverlapTellsTouchingFromCutting) {
    struct Case {
        const char* name;
        IslandProp a, b;
        bool overlap;
    };
    // Touching counts as no overlap. The cylinder off the corner has its axis at (1.6, 1.6) and
    // the box corner is at (1, 1), a distance of 0.85 against a radius of 0.8, so they miss
    // although their bounding squares cross. Moved to z = 0, the same cylinder reaches in to x =
    // 0.8 and cuts the face at 1.
    const Case cases[] = {
        {"apart", BoxAt({0, 1, 0}, {2, 2, 2}), BoxAt({3, 1, 0}, {2, 2, 2}), false},
        {"side by side, touching", BoxAt({0, 1, 0}, {2, 2, 2}), BoxAt({2, 1, 0}, {2, 2, 2}), false},
        {"cutting 5 cm", BoxAt({0, 1, 0}, {2, 2, 2}), BoxAt({1.95f, 1, 0}, {2, 2, 2}), true},
        {"stacked, touching", BoxAt({0, 1, 0}, {2, 2, 2}), BoxAt({0, 3, 0}, {2, 2, 2}), false},
        {"stacked, sunk in", BoxAt({0, 1, 0}, {2, 2, 2}), BoxAt({0, 2.9f, 0}, {2, 2, 2}), true},
        // A 45-degree box reaches 1.414 from its centre along the diagonal axes.
        {"turned, clear of the corner", BoxAt({0, 1, 0}, {2, 2, 2}), BoxAt({2.45f, 1, 0}, {2, 2, 2}, 45), false},
        {"turned, into the face", BoxAt({0, 1, 0}, {2, 2, 2}), BoxAt({2.3f, 1, 0}, {2, 2, 2}, 45), true},
        {"long wall turned 90", BoxAt({0, 1, 0}, {10, 2, 0.4f}, 90), BoxAt({0, 1, 4}, {1, 2, 1}), true},
        {"long wall turned 90, beside", BoxAt({0, 1, 0}, {10, 2, 0.4f}, 90), BoxAt({1, 1, 4}, {1, 2, 1}), false},
        {"cylinders touching", CylinderAt({0, 1, 0}, 2, 2), CylinderAt({2, 1, 0}, 2, 2), false},
        {"cylinders cutting", CylinderAt({0, 1, 0}, 2, 2), CylinderAt({1.8f, 1, 0}, 2, 2), true},
        {"cylinder off a box corner", CylinderAt({1.6f, 1, 1.6f}, 1.6f, 2), BoxAt({0, 1, 0}, {2, 2, 2}), false},
        {"cylinder on a box face", CylinderAt({1.6f, 1, 0}, 1.6f, 2), BoxAt({0, 1, 0}, {2, 2, 2}), true},
        {"cylinder inside a box", CylinderAt({0, 1, 0}, 0.5f, 1), BoxAt({0, 1, 0}, {4, 4, 4}), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PropsOverlap(c.a, c.b), c.overlap) << c.name;
        // Overlap must not depend on which prop comes first, as the island check tests each pair
        // in one order only.
        EXPECT_EQ(PropsOverlap(c.b, c.a), c.overlap) << c.name << " (swapped)";
    }
}

TEST(PropGeometry, CapsuleMeetsBoxesWhereItShould) {
    // The wall spans x from -2 to 2, y from 0 to 3 and z from -0.2 to 0.2.
    IslandProp wall = BoxAt({0, 1.5f, 0}, {4, 3, 0.4f});
    EXPECT_TRUE(CapsuleHits(wall, {0, 0, 0.6f}, 0.5f, 2));    // 0.1 into the wall's face
    EXPECT_FALSE(CapsuleHits(wall, {0, 0, 0.75f}, 0.5f, 2));  // 0.05 clear
    // From the corner at (2, 0.2) the axis is 0.45 and 0.25 away, which is 0.515 in a straight
    // line and so just beyond the radius of 0.5. A test that took each axis alone would report a
    // hit.
    EXPECT_FALSE(CapsuleHits(wall, {2.45f, 0, 0.45f}, 0.5f, 2));  // round past the corner
    EXPECT_FALSE(CapsuleHits(wall, {0, 3.01f, 0}, 0.5f, 2));   // standing on top
    // Its underside is at 2.5. A capsule 2 high based at 0.6 reaches 2.6 and hits it; based at 0.4
    // it reaches 2.4 and passes.
    IslandProp lintel = BoxAt({0, 3, 0}, {2, 1, 0.4f});
    EXPECT_TRUE(CapsuleHits(lintel, {0, 0.6f, 0}, 0.5f, 2));   // head in the lintel
    EXPECT_FALSE(CapsuleHits(lintel, {0, 0.4f, 0}, 0.5f, 2));  // ducks under
}

TEST_P(IslandSeeds, GroundIsAboutFourHundredFiftyAcrossWithWaterBelowTheTop) {
    const IslandGround& g = Island().ground;
    auto outline = g.Outline(256);
    // The greatest distance between any two of the 256 outline points stands in for the island's
    // width, whichever direction that lies in.
    float widest = 0;
    for (Vector2 a : outline)
        for (Vector2 b : outline) widest = std::max(widest, glm::length(a - b));
    EXPECT_GT(widest, 420);
    EXPECT_LT(widest, 480);
    // Scaling a shore point by 1% about the centre moves it a little over two metres on an island
    // this size, so the outline and Contains must agree closely all the way round.
    for (Vector2 p : outline) {
        EXPECT_TRUE(g.Contains(p * 0.99f));
        EXPECT_FALSE(g.Contains(p * 1.01f));
    }
    // The second argument is a margin: the whole circle of radius 100 round the centre must be on
    // the ground.
    EXPECT_TRUE(g.Contains({0, 0}, 100));
    EXPECT_FALSE(g.Contains({0, 260}));
    EXPECT_TRUE(g.OnBeach(outline[0] * 0.98f));
    EXPECT_FALSE(g.OnBeach({0, 0}));
    EXPECT_LT(IslandGround::kWaterLevel, IslandGround::kTop);
    // The water's radius is held against the island's full width, not half of it, which leaves
    // plenty of sea beyond the shore.
    EXPECT_GT(IslandGround::kWaterRadius, widest);
}

TEST(IslandLayout, SameSeedSameIslandOtherSeedOtherScatter) {
    IslandLayout a = BuildIsland(11), b = BuildIsland(11), c = BuildIsland(12);
    // Sizes are compared first so the index loops cannot run past the shorter list. Floats are
    // compared exactly, since the same seed must repeat the same numbers and not merely close
    // ones.
    auto same = [](const IslandLayout& x, const IslandLayout& y) {
        if (x.props.size() != y.props.size() || x.spawners.size() != y.spawners.size()) return false;
        for (size_t i = 0; i < x.props.size(); ++i)
            if (x.props[i].position != y.props[i].position || x.props[i].size != y.props[i].size ||
                x.props[i].yaw != y.props[i].yaw || x.props[i].kind != y.props[i].kind)
                return false;
        for (size_t i = 0; i < x.spawners.size(); ++i)
            if (x.spawners[i].position != y.spawners[i].position) return false;
        return true;
    };
    EXPECT_TRUE(same(a, b));
    EXPECT_FALSE(same(a, c));
    EXPECT_EQ(a.doors.size(), c.doors.size()) << "the town is authored, not scattered";
}

TEST_P(IslandSeeds, PropsAreSizedTaggedAndOnTheIsland) {
    const IslandLayout& island = Island();
    int colliders = 0;
    std::map<PropKind, int> kinds;
    for (const IslandProp& p : island.props) {
        colliders += p.collider;
        ++kinds[p.kind];
        EXPECT_TRUE(OnIsland(island.ground, p)) << "prop at " << p.position.x << "," << p.position.z;
        // The small tolerance allows for rounding when the bottom is worked out from centre and
        // height.
        EXPECT_GE(p.bottom(), -1e-4f) << "props stand on the ground, not in it";
        EXPECT_GT(p.size.x, 0);
        EXPECT_GT(p.size.y, 0);
        EXPECT_GT(p.size.z, 0);
        // The palette value is an index, so it must stay below the colour count, which is checked
        // against the real palette after the loop.
        EXPECT_GE(p.palette, 0);
        EXPECT_LT(p.palette, kIslandColourCount);
        // Held as a std::string so the comparisons below are by text.
        std::string tag = p.tag;
        switch (p.kind) {
        case PropKind::MetalCrate: EXPECT_EQ(tag, "Metal"); break;
        case PropKind::TreeTrunk:
        case PropKind::TreeCrown:
        case PropKind::Grass: EXPECT_EQ(tag, "Dirt"); break;
        default: EXPECT_EQ(tag, "Concrete"); break;
        }
        // Tree crowns and grass are the only props one can pass through; a new kind without a
        // collider has to be added here.
        bool decoration = p.kind == PropKind::TreeCrown || p.kind == PropKind::Grass;
        EXPECT_EQ(p.collider, !decoration);
    }
    EXPECT_EQ(IslandPalette().size(), size_t(kIslandColourCount));
    EXPECT_GE(island.props.size(), 250u);
    // The range catches both a scatter that failed to place its props and one that ran away.
    EXPECT_LE(island.props.size(), 380u);
    EXPECT_GE(colliders, 200);
    for (PropKind k : {PropKind::Floor, PropKind::Wall, PropKind::Roof, PropKind::Ramp, PropKind::MetalCrate,
                       PropKind::ConcreteBlock, PropKind::Rock, PropKind::TreeTrunk, PropKind::TreeCrown,
                       PropKind::Grass})
        EXPECT_GE(kinds[k], 4) << "kind " << int(k);
}

TEST_P(IslandSeeds, NoTwoSolidsCutIntoEachOther) {
    const auto& props = Island().props;
    for (size_t i = 0; i < props.size(); ++i)
        for (size_t j = i + 1; j < props.size(); ++j) {
            // Crowns and grass may cut into anything, so only pairs of solids count.
            if (!props[i].collider || !props[j].collider) continue;
            EXPECT_FALSE(PropsOverlap(props[i], props[j])) << "props " << i << " (kind " << int(props[i].kind)
                                                           << ") and " << j << " (kind " << int(props[j].kind) << ")";
        }
}

TEST_P(IslandSeeds, EveryBuildingHasADoorAPlayerFitsThrough) {
    const IslandLayout& island = Island();
    // Stops the test if doors are missing, since the loop would otherwise have little or nothing
    // to check.
    ASSERT_GE(island.doors.size(), 8u);
    for (const IslandDoor& d : island.doors) {
        EXPECT_GE(d.width, 2.0f);
        EXPECT_GE(d.height, 2.2f);
        // Yaw 0 points along +Z and yaw 90 along +X, the convention used for the ramps below as
        // well.
        Vector2 out(std::sin(d.yaw * eng::kDeg2Rad), std::cos(d.yaw * eng::kDeg2Rad));
        // A capsule of radius 0.5 and height 2 walks from 1.5 outside to 1.5 inside, stepping
        // over the floor's edge.
        for (float s = -1.5f; s <= 1.5f; s += 0.25f) {
            // Steps of 0.25 are exact in binary, so the walk takes 13 samples and includes both
            // ends.
            Vector2 at = Vector2(d.position.x, d.position.z) + out * s;
            // The base is held 0.02 above the floor's top for the whole walk, so neither the floor
            // nor its edge counts as an obstacle.
            EXPECT_FALSE(HitsAnySolid({at.x, Building::kFloorTop + 0.02f, at.y}, 0.5f, 2))
                << "door at " << d.position.x << "," << d.position.z << " blocked at " << s;
        }
    }
}

TEST_P(IslandSeeds, RampsAreWalkableToTheRoof) {
    const IslandLayout& island = Island();
    int ramps = 0;
    for (const IslandProp& r : island.props) {
        if (r.kind != PropKind::Ramp) continue;
        ++ramps;
        EXPECT_EQ(r.shape, PropShape::Wedge);
        EXPECT_LT(RampSlope(r), 45.0f);
        // A ramp starts on the building's floor, not on the ground, and ends level with the roof.
        EXPECT_NEAR(r.bottom(), Building::kFloorTop, 1e-4f);
        EXPECT_NEAR(r.top(), Building::kRoofTop, 1e-4f);
        // The ramp rises along this direction, and size.z is its length, so u below is a fraction
        // of that length measured from the middle.
        Vector2 forward(std::sin(r.yaw * eng::kDeg2Rad), std::cos(r.yaw * eng::kDeg2Rad));
        Vector2 centre(r.position.x, r.position.z);
        // Headroom all the way up: a standing capsule on the ramp's surface touches nothing else.
        for (float u = -0.45f; u <= 0.45f; u += 0.05f) {
            Vector2 at = centre + forward * (u * r.size.z);
            float y = RampSurface(r, at);
            // A negative height ends the test here, before it is used to place the capsule.
            ASSERT_GE(y, 0);
            // The ramp itself is left out because a capsule's round foot cuts into a steep slope:
            // lifted 0.05, its lower sphere sits 0.55 above the surface, and on slopes beyond
            // about 25 degrees that is less than 0.5 measured square to the slope.
            EXPECT_FALSE(HitsAnySolid({at.x, y + 0.05f, at.y}, 0.5f, 2, &r)) << "along " << u;
        }
        // Past the top end the roof carries on at the ramp's height.
        Vector2 beyond = centre + forward * (0.5f * r.size.z + 0.5f);
        // Any one roof will do, if its top is level with the ramp's and it covers the point half a
        // metre beyond the end, so a walker does not drop into a gap.
        bool roofThere = false;
        for (const IslandProp& p : island.props)
            roofThere |= p.kind == PropKind::Roof && std::abs(p.top() - r.top()) < 1e-4f && FootprintContains(p, beyond);
        EXPECT_TRUE(roofThere);
    }
    EXPECT_GE(ramps, 4);
}

// A place stands on the ground or on top of a solid, with room for what goes there.
void IslandSeeds::ExpectGoodPlaces(const std::vector<IslandPlace>& places, PlaceRoom room, size_t atLeast,
                                   const char* what) {
    const IslandLayout& island = Island();
    EXPECT_GE(places.size(), atLeast) << what;
    for (const IslandPlace& place : places) {
        Vector2 xz(place.position.x, place.position.z);
        // On bare ground the whole circle of the room must lie inside the shore. On a prop, below,
        // it is the centre that must be over the top.
        bool supported = std::abs(place.position.y) < 1e-4f && island.ground.Contains(xz, room.radius);
        for (const IslandProp& p : island.props)
            supported |= p.collider && std::abs(p.top() - place.position.y) < 1e-4f && FootprintContains(p, xz);
        EXPECT_TRUE(supported) << what << " floats at " << xz.x << "," << place.position.y << "," << xz.y;
        // The small lift keeps the surface the place stands on from counting as a hit.
        EXPECT_FALSE(HitsAnySolid(place.position + Vector3(0, 0.02f, 0), room.radius, room.height))
            << what << " inside a solid at " << xz.x << "," << xz.y;
    }
}

TEST_P(IslandSeeds, PlacesStandOnSurfacesWithRoomToSpare) {
    const IslandLayout& island = Island();
    ExpectGoodPlaces(island.chests, kChestRoom, 16, "chest");
    ExpectGoodPlaces(island.barrels, kBarrelRoom, 12, "barrel");
    ExpectGoodPlaces(island.spawners, kSpawnerRoom, 45, "spawner");
    ExpectGoodPlaces(island.tutorialSpawns, kCombatantRoom, 3, "tutorial spawn");
    // The helper only sets a minimum, so the exact number is checked here.
    EXPECT_EQ(island.tutorialSpawns.size(), 3u);
    // Places do not sit on each other either.
    std::vector<IslandPlace> all;
    // The lists are joined so that pairs from different lists are compared too, such as a chest
    // with a barrel.
    for (const auto* list : {&island.chests, &island.barrels, &island.spawners, &island.tutorialSpawns})
        all.insert(all.end(), list->begin(), list->end());
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j)
            EXPECT_GT(glm::length(all[i].position - all[j].position), 1.0f) << i << " and " << j;
}

TEST(Building, DoorsThatDoNotFitBesideACornerAreLeftOut) {
    BuildingPlan plan;
    plan.width = 6;
    plan.depth = 6;
    // The front wall ends 3 from its middle, so a door centred at 2.5 has only 0.5 left on that
    // side.
    plan.frontDoors = {0, 2.5f};  // the second would cut the corner
    std::vector<IslandProp> props;
    std::vector<IslandDoor> doors;
    AddBuilding(plan, props, doors);
    // Must hold before doors[0] is read below.
    ASSERT_EQ(doors.size(), 1u);
    // The front edge is at depth / 2 = 3, and the door sits 0.2 inside it.
    EXPECT_NEAR(doors[0].position.z, 2.8f, 1e-4f);
    // Leaving a door out must still give whole walls, with no pieces cutting into one another.
    // Here every prop is compared, solid or not.
    for (size_t i = 0; i < props.size(); ++i)
        for (size_t j = i + 1; j < props.size(); ++j) EXPECT_FALSE(PropsOverlap(props[i], props[j])) << i << "," << j;
}

}  // namespace
