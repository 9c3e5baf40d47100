// The island built into a headless scene: what stands is solid with its surface tag, the
// ground ends at the shore, the named places stand on something, and the props share few
// materials so the renderer draws them in few batches.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "content/island/IslandPalette.h"
#include "content/island/IslandScene.h"
#include "content/island/PropGeometry.h"
#include "platform/core/Mathf.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/navigation/Navigation.h"
#include "platform/render/Camera.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Renderer.h"
#include "tests/support/TestEngine.h"

using namespace eng;
using content::IslandProp;
using content::PropShape;

namespace {

// The layout is a second build with seed 1, kept beside the scene. Tests match it to the scene's
// objects by index, which works only while BuildIslandScene uses the same seed and keeps the order
// of the props.
struct IslandWorldTest : ::testing::Test {
    testsupport::TestEngine t;
    content::IslandLayout layout = content::BuildIsland(1);
    content::IslandWorld world;

    // The renderer and physics are installed before the load, as the scene's meshes and colliders
    // are looked up through those services afterwards.
    void SetUp() override {
        InstallRenderer(t.engine(), {});
        InstallPhysics(t.engine());
        t.Load([this](Scene& s) { world = content::BuildIslandScene(s); });
    }
    // A ground point `distance` from the centre on a bearing (degrees from +Z toward +X).
    static Vector3 At(float degrees, float distance) {
        // Sine gives x and cosine gives z, so At(90, 47) is (47, 0, 0).
        return {distance * std::sin(degrees * kDeg2Rad), 0, distance * std::cos(degrees * kDeg2Rad)};
    }
    PhysicsWorld& physics() { return t.scene().Service<PhysicsWorld>(); }
    // With the default reach the ray has no end, so a false result means there is nothing solid
    // anywhere below.
    bool Down(Vector3 from, RaycastHit& hit, float reach = std::numeric_limits<float>::infinity()) {
        return physics().Raycast(from, {0, -1, 0}, hit, reach);
    }
    // A ground point at `fraction` of the way from the centre to the shore (past it above 1)
    // near `degrees`, moved round until no prop stands there.
    Vector2 Clear(float degrees, float fraction, float offset = 0) {
        // Tries 90 bearings 2 degrees apart, half a turn in all, and works out the shore's radius
        // afresh for each. The offset is in metres and added after the fraction, so (1.0, -0.3)
        // means 0.3 m inside the shore.
        for (int step = 0; step < 90; ++step, degrees += 2) {
            const float a = degrees * kDeg2Rad;
            const float r = fraction * layout.ground.ShoreRadius(a) + offset;
            const Vector2 xz{r * std::sin(a), r * std::cos(a)};
            bool covered = false;
            // Crowns and grass count as cover too, and each footprint is taken with a margin of
            // 0.3.
            for (const IslandProp& p : layout.props) covered |= content::FootprintContains(p, xz, 0.3f);
            if (!covered) return xz;
        }
        // This records a failure but does not stop the caller, which goes on with the point at the
        // origin.
        ADD_FAILURE() << "no clear ground near " << degrees;
        return {};
    }
};

TEST_F(IslandWorldTest, EverySolidPropHasAColliderOfItsShapeWithItsTagOnLayerZero) {
    const Transform* props = world.root->transform().Find("Props");
    ASSERT_NE(props, nullptr);
    // Child i of Props must stand for prop i, and the loop below relies on it; a different count
    // would pair the wrong ones, so the test stops here.
    ASSERT_EQ(props->childCount(), static_cast<int>(layout.props.size()));
    int solid = 0;
    for (size_t i = 0; i < layout.props.size(); ++i) {
        const IslandProp& p = layout.props[i];
        const GameObject& go = props->GetChild(static_cast<int>(i)).gameObject();
        SCOPED_TRACE(go.name + " #" + std::to_string(i));
        Collider* c = go.GetComponent<Collider>();
        // Checks both ways: a solid prop has a collider and a decoration has none.
        ASSERT_EQ(c != nullptr, p.collider);
        EXPECT_EQ(go.layer, 0);
        if (!c) continue;
        ++solid;
        EXPECT_EQ(go.tag, p.tag);
        EXPECT_TRUE(c->inWorld());
        // The order of these branches matters: a rock gets a mesh whatever its shape says, and
        // only then does the shape decide. Cylinders are stood in for by capsules.
        if (p.kind == content::PropKind::Rock || p.shape == PropShape::Wedge) {
            EXPECT_NE(dynamic_cast<MeshCollider*>(c), nullptr);
        } else if (p.shape == PropShape::Cylinder) {
            EXPECT_NE(dynamic_cast<CapsuleCollider*>(c), nullptr);
        } else {
            EXPECT_NE(dynamic_cast<BoxCollider*>(c), nullptr);
        }
        // Dropped onto the middle of the footprint (the high half of a ramp), a ray stops on the
        // prop's upper half or on something resting on it: the solid is where the data says.
        Vector2 at{p.position.x, p.position.z};
        // A quarter of the length toward the high end, a wedge's surface is at three quarters of
        // its height. In the very middle it would be level with the centre, and the height check
        // below would hang on rounding.
        if (p.shape == PropShape::Wedge) at = content::LocalToWorld(at, p.yaw, {0, 0.25f * p.size.z});
        RaycastHit hit;
        ASSERT_TRUE(Down({at.x, p.top() + 30.0f, at.y}, hit));
        // The position is the prop's centre, so any hit at or above it is on the upper half or on
        // something higher.
        EXPECT_GE(hit.point.y, p.position.y) << "hit " << hit.gameObject->name << " at " << hit.point.y;
        // The ray may have stopped on another prop resting on this one, so the tag is compared
        // only when this prop was hit.
        if (hit.gameObject == &go) {
            EXPECT_EQ(hit.gameObject->tag, p.tag);
        }
    }
    // The builder's own count must agree with the props counted here plus one for the ground.
    EXPECT_EQ(world.colliders, solid + 1);  // and the ground
    EXPECT_GT(solid, 150);
}

TEST_F(IslandWorldTest, GroundIsSolidAtZeroUpToTheShoreAndNothingIsUnderTheSea) {
    for (float degrees : {0.0f, 50.0f, 130.0f, 205.0f, 300.0f}) {
        SCOPED_TRACE(degrees);
        RaycastHit hit;
        // The samples move outward to 0.3 m from the shore, which shows the collider's edge
        // follows the outline closely.
        for (auto [fraction, offset] : {std::pair{0.5f, 0.0f}, {0.9f, 0.0f}, {1.0f, -3.0f}, {1.0f, -0.3f}}) {
            // The point may lie some degrees from the named bearing, because Clear moves round
            // until no prop is in the way.
            const Vector2 at = Clear(degrees, fraction, offset);
            ASSERT_TRUE(Down({at.x, 20, at.y}, hit)) << fraction << " " << offset;
            EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
            EXPECT_EQ(hit.gameObject, world.ground.Get());
            EXPECT_EQ(hit.gameObject->tag, "Dirt");
        }
        const float a = degrees * kDeg2Rad;
        for (float past : {0.4f, 3.0f, 60.0f}) {
            // Past the shore the bearing is used as it is: every prop lies on the island, so there
            // is nothing to avoid.
            const float r = layout.ground.ShoreRadius(a) + past;
            const Vector3 from{r * std::sin(a), 20, r * std::cos(a)};
            // Starting 20 above zero, this reach ends exactly at the water's level. The next check
            // has no limit, so it also rules out a solid sea bed.
            EXPECT_FALSE(Down(from, hit, 20 - content::IslandGround::kWaterLevel)) << past << " hit " << hit.point.y;
            EXPECT_FALSE(Down(from, hit)) << "something solid under the sea, " << past << " past the shore";
        }
    }
}

TEST_F(IslandWorldTest, TheGroundsFlatTopHoldsCirclesInsideTheShoreAndNoneReachingPastIt) {
    const PhysicsWorld::FlatGround& flat = physics().flatGround();
    // The flat top must belong to the ground's own mesh collider, not to some other collider that
    // happens to be level.
    ASSERT_EQ(flat.collider.Get(), world.ground->GetComponent<MeshCollider>());
    EXPECT_EQ(flat.height, 0.0f);
    EXPECT_TRUE(flat.inside({0, 0}, 30.0f)) << "the middle";
    // 0, 1 and 359.9 lie on either side of the point where the bearing wraps round.
    for (float degrees : {0.0f, 1.0f, 50.0f, 130.0f, 205.0f, 300.0f, 359.9f}) {
        SCOPED_TRACE(degrees);
        const float a = degrees * kDeg2Rad, shore = layout.ground.ShoreRadius(a);
        auto at = [&](float r) { return Vector2{r * std::sin(a), r * std::cos(a)}; };
        // The margin is the circle's radius. At shore - 4 with margin 1 there are 3 m to spare; at
        // shore - 0.3 with margin 0.5 the circle reaches 0.2 m past the edge, so it must be
        // refused although its centre is on land.
        struct Case {
            float r, margin;
            bool holds;
        } cases[] = {{0.5f * shore, 4.0f, true}, {shore - 4.0f, 1.0f, true}, {shore - 0.3f, 0.5f, false},
                     {shore - 2.0f, 3.0f, false}, {shore + 1.0f, 0.1f, false}, {2.0f * shore, 0.0f, false}};
        for (const Case& c : cases) EXPECT_EQ(flat.inside(at(c.r), c.margin), c.holds) << c.r << " " << c.margin;
    }
}

TEST_F(IslandWorldTest, AWalkerStandsOnTheBeachAndFallsIntoTheSeaPastTheShore) {
    const Vector2 beach = Clear(75, 1.0f, -4.0f);
    GameObject& go = t.scene().CreateObject("Walker");
    auto& walker = go.AddComponent<CharacterController>();
    // Puts the object's origin at the walker's feet, so its height can be compared directly with
    // the ground plus the skin width.
    walker.center = {0, 1, 0};
    go.transform().SetPosition({beach.x, 0.5f, beach.y});
    // Every frame also moves the walker down by 30 / 30 = 1 m. That is a steady speed, not a
    // growing one, and it presses the walker onto the ground wherever there is any.
    auto walk = [&](Vector3 velocity, int frames) {
        for (int i = 0; i < frames; ++i) {
            walker.Move((velocity + Vector3{0, -30, 0}) * (1.0f / 30.0f));
            t.Step(1);
        }
    };
    // Ten frames on the spot let the walker settle from its start at 0.5 before it is measured.
    walk({0, 0, 0}, 10);
    EXPECT_TRUE(walker.isGrounded());
    EXPECT_NEAR(go.transform().position().y, walker.skinWidth, 0.05f);
    // Straight out to sea at a run for two seconds: past the shore there is nothing to stand on.
    const Vector2 out = glm::normalize(beach) * 6.0f;
    // Sixty frames at 6 m/s cover 12 m, and the start was 4 m inside the shore, so the walk ends
    // about 8 m out.
    walk({out.x, 0, out.y}, 60);
    EXPECT_FALSE(walker.isGrounded());
    EXPECT_LT(go.transform().position().y, content::IslandGround::kWaterLevel);
}

TEST_F(IslandWorldTest, EveryNamedPlaceStandsOnASolidSurface) {
    // The tests of the lists below would pass on empty ones.
    ASSERT_FALSE(world.chests.empty());
    ASSERT_EQ(world.tutorialSpawns.size(), 3u);
    for (const auto* list : {&world.chests, &world.barrels, &world.spawners, &world.tutorialSpawns})
        for (const content::IslandPlace& place : *list) {
            RaycastHit hit;
            // The ray starts only 0.5 above the place, so for a chest in a house it begins under
            // the roof and finds the floor.
            ASSERT_TRUE(Down(place.position + Vector3{0, 0.5f, 0}, hit));
            EXPECT_NEAR(hit.point.y, place.position.y, 1e-3f) << place.position.x << ", " << place.position.z;
        }
}

TEST_F(IslandWorldTest, PropsShareAFewMaterialsAndDrawInFewBatches) {
    const auto& renderers = t.scene().Service<RenderWorld>().meshRenderers;
    std::set<const Material*> materials;
    // A batch is a pair of mesh and material; props that share both can be drawn together.
    std::set<std::pair<const Mesh*, const Material*>> batches;
    for (const MeshRenderer* r : renderers) {
        materials.insert(r->material());
        batches.insert({r->mesh.get(), r->material()});
    }
    EXPECT_GE(renderers.size(), layout.props.size());
    // Allows two materials beyond the palette's colours for whatever else the scene draws.
    EXPECT_LE(materials.size(), static_cast<size_t>(content::kIslandColourCount) + 2);
    EXPECT_LE(batches.size(), 32u);

    // The whole island in view: the frame's draw calls follow the batches, not the props.
    t.Step(1);
    const RenderStats& stats = t.engine().Service<Renderer>().stats();
    // Guards the next check: few draw calls would mean little if most of the island had been
    // culled.
    EXPECT_GT(stats.meshesDrawn, static_cast<int>(renderers.size()) / 2);
    // The limit grows with the batches and not with the props: two calls for each batch and two
    // more.
    EXPECT_LE(stats.drawCalls, 2 * static_cast<int>(batches.size()) + 2);

}

TEST(IslandViewerTest, TabSwitchesBetweenTheAirAndTheStreetWhereTheKeysWalk) {
    testsupport::TestEngine t;
    Input& input = InstallInput(t.engine());
    InstallRenderer(t.engine(), {});
    t.Load([](Scene& s) { content::BuildIslandScene(s); });
    t.Step(1);
    // Kept as a reference, so each later read gives the camera's position at that moment.
    const Transform& eye = Camera::main(t.scene())->transform();
    EXPECT_GT(eye.position().y, 100.0f);
    // A unit vector with y below -0.5 points more than 30 degrees under the horizon.
    EXPECT_LT(eye.forward().y, -0.5f);  // looking down at the island

    input.PressKey(KeyCode::Tab);
    t.Step(1);
    input.ReleaseKey(KeyCode::Tab);
    t.Step(1);
    const Vector3 start = eye.position();
    EXPECT_NEAR(start.y, 1.7f, 1e-3f);
    // Flattened and normalised, so the distance walked is measured along the ground whatever the
    // camera's tilt.
    const Vector3 heading = glm::normalize(Vector3(eye.forward().x, 0, eye.forward().z));

    input.PressKey(KeyCode::W);
    t.Step(30);  // one second
    input.ReleaseKey(KeyCode::W);
    t.Step(1);
    const Vector3 walked = eye.position() - start;
    EXPECT_NEAR(walked.y, 0.0f, 1e-3f);
    // At 9 m/s a frame covers 0.3 m, so the tolerance forgives about two frames gained or lost
    // around the key's press and release.
    EXPECT_NEAR(glm::dot(walked, heading), 9.0f, 0.7f);

    // V returns to the air directly, where the first switch was made with Tab.
    input.PressKey(KeyCode::V);
    t.Step(1);
    EXPECT_GT(eye.position().y, 100.0f);
}

// The island loaded as the game loads it, with its navigation mesh built from its colliders.
struct IslandNavigationTest : IslandWorldTest {
    // Replaces the base SetUp rather than extending it, and so leaves the world member unfilled.
    // Tests on this fixture must take their places from layout. Navigation is installed before the
    // load, like the other services.
    void SetUp() override {
        InstallRenderer(t.engine(), {});
        InstallPhysics(t.engine());
        InstallNavigation(t.engine(), {});
        t.engine().scenes().Register(-1, "island", SceneBuilder([](Scene& s) {
                                         return content::BuildIslandSceneSteps(s, content::IslandViewer::View::Aerial);
                                     }));
        ASSERT_TRUE(t.engine().scenes().LoadNow("island"));
    }
    Navigation& nav() { return t.scene().Service<Navigation>(); }
};

TEST_F(IslandNavigationTest, PathsReachAcrossTheTownIntoTheHousesAndUpTheRamps) {
    ASSERT_TRUE(nav().hasNavMesh());
    const Vector3 spawn = layout.tutorialSpawns.front().position;
    // Both start at zero, so if no spawner stands above 3 the roof check below fails instead of
    // testing a path to the origin. Where several do, the last one wins.
    Vector3 roof{0}, indoors{0};
    for (const content::IslandPlace& p : layout.spawners)
        if (p.position.y > 3) roof = p.position;
    indoors = layout.chests.front().position;
    ASSERT_GT(roof.y, 3.0f);
    // A height above 0.1 shows the chest stands on a building's floor and not on the open ground.
    ASSERT_GT(indoors.y, 0.1f);
    struct Leg {
        const char* name;
        Vector3 from, to;
        float atLeast;  // the walk is at least this much longer than the straight line
    };
    // The first and fifth chests are picked by index, so reordering the chests in the layout
    // changes what this leg tests.
    const Leg legs[] = {
        {"west to east across the town", At(270, 47), At(90, 47), 1.0f},
        // The chests inside the houses on either side of the plaza: out of one door, in at the other.
        {"house to the house across the plaza", layout.chests[0].position, layout.chests[4].position, 1.0f},
        {"plaza into a house", spawn, indoors, 1.0f},
        {"plaza up a ramp onto a roof", spawn, roof, 1.0f},
    };
    for (const Leg& leg : legs) {
        SCOPED_TRACE(leg.name);
        std::vector<Vector3> corners;
        ASSERT_TRUE(nav().CalculatePath(leg.from, leg.to, corners));
        ASSERT_GE(corners.size(), 2u);
        const Vector3 end = corners.back();
        // Distance over the ground and height are checked apart: a path that stopped under the
        // roof would be close enough in x and z, but about a storey too low.
        EXPECT_LT(glm::length(Vector2(end.x - leg.to.x, end.z - leg.to.z)), 0.6f) << end.x << ", " << end.z;
        EXPECT_NEAR(end.y, leg.to.y, 0.5f);
        float walk = 0;
        for (size_t i = 1; i < corners.size(); ++i) walk += glm::length(corners[i] - corners[i - 1]);
        EXPECT_GE(walk, glm::length(leg.to - leg.from) * leg.atLeast);
    }
}

TEST_F(IslandNavigationTest, TheSeaIsOffTheMesh) {
    // The point is 20 m out to sea and the search reaches only a few metres to each side, so the
    // mesh on the beach cannot be found by mistake.
    const float a = 40 * kDeg2Rad, r = layout.ground.ShoreRadius(a) + 20;
    Vector3 onMesh;
    EXPECT_FALSE(nav().SamplePosition({r * std::sin(a), 0, r * std::cos(a)}, {4, 6, 4}, onMesh));
}

}  // namespace
