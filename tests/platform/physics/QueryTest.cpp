// Rays, sphere overlaps and the plane helper.
#include "platform/physics/PlaneRaycast.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace physicstest {
namespace {

using QueryTest = PhysicsScene;

TEST_F(QueryTest, RaycastHonoursTheLayerMask) {
    GameObject& near = StaticBox("near", {0, 0, 5}, {2, 2, 1});
    near.layer = 3;
    StaticBox("far", {0, 0, 10}, {2, 2, 1});
    RaycastHit hit;
    // No step runs between making the boxes and casting, so a query has to see new colliders
    // straight away. The distance is to the near box's front face, 5 - 0.5 = 4.5.
    ASSERT_TRUE(world().Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject->name, "near");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);

    // The direction need not be a unit vector: (0, 0, 2) hits too. Layer 3 is masked out, so the
    // ray passes the near box and meets the far one.
    ASSERT_TRUE(world().Raycast({0, 0, 0}, {0, 0, 2}, hit, 100.0f, ~LayerBit(3)));
    EXPECT_EQ(hit.gameObject->name, "far");
    EXPECT_FALSE(world().Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, LayerBit(7)));
    EXPECT_FALSE(world().Raycast({0, 0, 0}, {0, 0, 1}, hit, 4.0f)) << "too short";
    EXPECT_FALSE(world().Raycast({0, 0, 0}, {0, 0, 0}, hit)) << "no direction";
}

TEST_F(QueryTest, RaycastSkipsTriggersUnlessAsked) {
    GameObject& zone = StaticBox("zone", {0, 0, 5}, {2, 2, 1});
    zone.GetComponent<BoxCollider>()->isTrigger = true;
    StaticBox("wall", {0, 0, 10}, {2, 2, 1});
    RaycastHit hit;
    ASSERT_TRUE(world().Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject->name, "wall");
    ASSERT_TRUE(world().Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, kAllLayers, QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.gameObject->name, "zone");
}

TEST_F(QueryTest, RaySeesTeleportsAndMeshesAndMissesDisabledColliders) {
    GameObject& box = StaticBox("box", {0, 0, 5}, {1, 1, 1});
    box.transform().SetPosition({0, 0, 50});
    RaycastHit hit;
    // The move reaches the query without a step between: 50 less the half side of 0.5 is 49.5.
    // Switching the collider off below works at once too.
    ASSERT_TRUE(world().Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 49.5f, 1e-3f);
    box.GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(world().Raycast({0, 0, 0}, {0, 0, 1}, hit));

    GameObject& ground = scene().CreateObject("ground");
    auto mesh = std::make_shared<TriangleMesh>();
    mesh->vertices = {{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}};
    mesh->indices = {0, 2, 1, 0, 3, 2};
    ground.AddComponent<MeshCollider>().mesh = mesh;
    // The point x = z = 1 lies on the diagonal the two triangles share, so this also checks that
    // the ray does not slip through the seam.
    ASSERT_TRUE(world().Raycast({1, 5, 1}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject, &ground);
    EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);
}

TEST_F(QueryTest, OverlapSphereReturnsEachColliderOnce) {
    // A mesh the sphere touches on many triangles, a box, a trigger, one out of reach and one
    // on a masked layer.
    GameObject& ground = scene().CreateObject("ground");
    auto mesh = std::make_shared<TriangleMesh>();
    for (int z = 0; z <= 4; ++z)
        for (int x = 0; x <= 4; ++x) mesh->vertices.push_back({x - 2.0f, 0.0f, z - 2.0f});
    for (int z = 0; z < 4; ++z)
        for (int x = 0; x < 4; ++x) {
            int i = z * 5 + x;
            // Two triangles per cell, wound to face up: the cell at x = 1, z = 2 has i = 11 and
            // gives 11, 16, 12 and 12, 16, 17.
            mesh->indices.insert(mesh->indices.end(), {i, i + 5, i + 1, i + 1, i + 5, i + 6});
        }
    ground.AddComponent<MeshCollider>().mesh = mesh;
    StaticBox("box", {1, 0.5f, 0}, Vector3{1.0f});
    GameObject& zone = StaticBox("zone", {-1, 0.5f, 0}, Vector3{1.0f});
    zone.GetComponent<BoxCollider>()->isTrigger = true;
    StaticBox("outside", {10, 0.5f, 0}, Vector3{1.0f});
    GameObject& masked = StaticBox("masked", {0, 0.5f, 1}, Vector3{1.0f});
    masked.layer = 9;

    std::vector<Collider*> found;
    found.reserve(8);
    // The mesh, the box and the zone are within 1.5; triggers count by default here, unlike in
    // Raycast. The masked box is in reach too, and only its layer keeps it out.
    EXPECT_EQ(world().OverlapSphere({0, 0.2f, 0}, 1.5f, found, ~LayerBit(9)), 3);
    std::vector<std::string> names;
    for (Collider* c : found) names.push_back(c->gameObject().name);
    EXPECT_EQ(names, (std::vector<std::string>{"ground", "box", "zone"}));
    // Again 3, but a different set: the masked box comes in and the zone drops out.
    EXPECT_EQ(world().OverlapSphere({0, 0.2f, 0}, 1.5f, found, kAllLayers, QueryTriggerInteraction::Ignore), 3);
    // A negative radius finds nothing and still clears the results left by the call before.
    EXPECT_EQ(world().OverlapSphere({0, 0.2f, 0}, -1.0f, found), 0);
    EXPECT_TRUE(found.empty());
}

TEST_F(QueryTest, DebugLinesOutlineTheColliders) {
    StaticBox("box", {5, 1, 0}, {2, 2, 2});
    std::vector<DebugLine> lines;
    world().CollectDebugLines(lines);
    ASSERT_GE(lines.size(), 12u);
    for (const DebugLine& l : lines)
        for (Vector3 p : {l.a, l.b}) {
            EXPECT_NEAR(p.x, 5.0f, 1.01f);
            EXPECT_NEAR(p.y, 1.0f, 1.01f);
        }
}

TEST(PlaneRaycast, MeetsTheGroundOnlyAhead) {
    float enter = 0;
    EXPECT_TRUE(RaycastGround({0, 10, 0}, {0, -2, 1}, enter));
    // The ray reaches y = 0 after 5 times its direction, whose length is the square root of 5, so
    // enter is a true distance of about 11.18 and not the multiple 5.
    EXPECT_NEAR(enter, 5.0f * std::sqrt(5.0f), 1e-3f);
    EXPECT_FALSE(RaycastGround({0, 10, 0}, {0, 1, 0}, enter)) << "looking at the sky";
    EXPECT_FALSE(RaycastGround({0, 10, 0}, {1, 0, 0}, enter)) << "parallel";
    EXPECT_TRUE(RaycastPlane({0, 0, 0}, {0, 1, 0}, {0, 1, 0}, 3.0f, enter));
    EXPECT_FLOAT_EQ(enter, 3.0f);
}

}  // namespace
}  // namespace physicstest
