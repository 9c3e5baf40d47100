// Procedural meshes face outward; meshes built at run time; named material properties.
#include <gtest/gtest.h>

#include <functional>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Material.h"
#include "platform/render/Primitives.h"
#include "platform/render/Texture.h"

using namespace eng;

// Checks winding by geometry: for a convex shape, each face's outward normal makes a positive dot
// product with the vector from an inner point to that face.
TEST(Primitives, EveryTriangleFacesOutward) {
    struct Case {
        const char* name;
        MeshPtr mesh;
        Vector3 inside;  // a point inside the (convex) shape, or on the axis of the ring
    } cases[] = {
        {"box", Primitives::Box({2, 1, 3}), {0, 0, 0}},
        {"sphere", Primitives::Sphere(1, 12, 8), {0, 0, 0}},
        {"capsule", Primitives::Capsule(0.5f, 2, 10, 3), {0, 0, 0}},
        {"cylinder", Primitives::Cylinder(0.5f, 2, 10), {0, 0, 0}},
        {"cone", Primitives::Cone(1, 2, 10), {0, -0.5f, 0}},
        {"ring", Primitives::RingWall(3, 2, 16), {0, 1, 0}},
    };
    for (const Case& c : cases) {
        const auto& v = c.mesh->vertices();
        const auto& idx = c.mesh->indices();
        // An empty mesh would pass the loop below without testing a single triangle.
        ASSERT_GT(idx.size(), 0u) << c.name;
        for (size_t i = 0; i < idx.size(); i += 3) {
            const Vector3 a = v[idx[i]].position, b = v[idx[i + 1]].position, d = v[idx[i + 2]].position;
            // Left at its raw length, twice the triangle's area. A triangle without area gives a
            // zero vector and so fails the strict comparison too.
            const Vector3 n = glm::cross(b - a, d - a);
            // From the inner point to the triangle's centroid.
            Vector3 out = (a + b + d) / 3.0f - c.inside;
            // Dropping the height leaves the purely radial direction, as the ring has no single
            // inner point that would do. The conversion to std::string compares the text and not
            // the pointers.
            if (std::string(c.name) == "ring") out.y = 0;  // outward from the axis
            ASSERT_GT(glm::dot(n, out), 0.0f) << c.name << " triangle " << i / 3;
        }
        for (const MeshVertex& mv : v) ASSERT_NEAR(glm::length(mv.normal), 1.0f, 1e-4) << c.name;
    }
    // The grid faces up.
    MeshPtr grid = Primitives::PlaneGrid(4, 4, 2, 3);
    // 2 by 3 cells with two triangles each make 12.
    EXPECT_EQ(grid->triangleCount(), 12u);
    const auto& v = grid->vertices();
    const auto& idx = grid->indices();
    for (size_t i = 0; i < idx.size(); i += 3)
        EXPECT_GT(glm::cross(v[idx[i + 1]].position - v[idx[i]].position, v[idx[i + 2]].position - v[idx[i]].position).y, 0);
}

TEST(Mesh, BuiltAtRunTimeAndUpdatedInPlace) {
    Mesh m;
    const uint32_t v0 = m.version();
    // The last triangle names a vertex that does not exist and is dropped.
    m.Set({{{0, 0, 0}}, {{0, 1, 0}}, {{1, 0, 0}}}, {0, 1, 2, 0, 1, 7});
    EXPECT_EQ(m.triangleCount(), 1u);
    EXPECT_GT(m.version(), v0);
    m.RecalculateNormals();
    // The edges are (0,1,0) and (1,0,0); their cross product is (0,0,-1).
    EXPECT_NEAR(m.vertices()[0].normal.z, -1.0f, 1e-5);  // clockwise seen from -Z: faces -Z
    EXPECT_EQ(m.bounds().max(), Vector3(1, 1, 0));

    // A cloth-like update: move the vertices, bump the version, bounds follow.
    const uint32_t v1 = m.version();
    // The address of the buffer, compared below to show that the update moved no vertices to new
    // storage.
    const void* storage = m.vertices().data();
    // All three vertices go from z = 0 to z = 2, which puts the centre of the bounds at 2.
    for (MeshVertex& mv : m.MutableVertices()) mv.position.z += 2;
    // Comes after the edit: writing through the reference goes by itself unannounced, and this
    // call raises the version.
    m.Touch();
    EXPECT_GT(m.version(), v1);
    EXPECT_EQ(m.vertices().data(), storage);
    EXPECT_FLOAT_EQ(m.bounds().center.z, 2.0f);
}

TEST(Mesh, AppendCombinesPartsMovedIntoPlace) {
    MeshPtr box = Primitives::Box({1, 1, 1});
    Mesh combined;
    combined.Append(*box, Matrix4{1.0f});
    // The colour given here applies to this part's vertices; the part added without one stays
    // white, as the last two checks show.
    combined.Append(*box, glm::translate(Matrix4{1.0f}, Vector3{3, 0, 0}), Color{1, 0, 0, 1});
    EXPECT_EQ(combined.vertices().size(), 2 * box->vertices().size());
    EXPECT_EQ(combined.triangleCount(), 2 * box->triangleCount());
    // The second part's triangles name the second part's vertices.
    const size_t n = box->indices().size();
    for (size_t i = 0; i < n; ++i)
        ASSERT_EQ(combined.indices()[n + i], box->indices()[i] + static_cast<uint32_t>(box->vertices().size()));
    EXPECT_EQ(combined.bounds().min(), Vector3(-0.5f, -0.5f, -0.5f));
    // The unit box reaches 0.5 from its centre; the copy moved by 3 therefore ends at x = 3.5,
    // while the first part still sets the minimum.
    EXPECT_EQ(combined.bounds().max(), Vector3(3.5f, 0.5f, 0.5f));
    EXPECT_EQ(combined.vertices().back().color, Color(1, 0, 0, 1));
    EXPECT_EQ(combined.vertices().front().color, Color(1, 1, 1, 1));
}

TEST(Material, NamedPropertiesAndCopy) {
    Material a("A", {1, 0, 0, 1});
    EXPECT_TRUE(a.SetColor("_EmissionColor", {0, 1, 0, 1}));
    EXPECT_EQ(a.GetColor("_EmissionColor"), Color(0, 1, 0, 1));
    EXPECT_EQ(a.GetColor("_Color"), Color(1, 0, 0, 1));
    auto tex = std::make_shared<Texture>(2, 2);
    EXPECT_TRUE(a.SetTexture("_MainTex", tex));
    // The offset is kept as given, even below 0 or beyond 1.
    EXPECT_TRUE(a.SetTextureOffset("_MainTex", {0.25f, -3}));
    EXPECT_TRUE(a.SetTextureScale("_MainTex", {4, 4}));
    EXPECT_EQ(a.GetTexture("_MainTex"), tex);
    EXPECT_EQ(a.GetTextureOffset("_MainTex"), Vector2(0.25f, -3));

    // Unknown names and names of another kind are refused and leave everything alone.
    Color out{7};
    EXPECT_FALSE(a.SetColor("_Colour", {0, 0, 1, 1}));
    EXPECT_FALSE(a.GetColor("_MainTex", out));
    EXPECT_EQ(out, Color(0));
    // _Color does exist, but as a colour, so it has no texture offset to set.
    EXPECT_FALSE(a.SetTextureOffset("_Color", {1, 1}));
    EXPECT_FALSE(a.SetTexture("_EmissionColor", tex));
    EXPECT_EQ(a.GetColor("_Color"), Color(1, 0, 0, 1));
    EXPECT_FALSE(a.HasProperty("_Glossiness"));

    Material b("B");
    // The two modes are made to differ first; otherwise the check on transparent() could pass
    // without a copy.
    b.mode = Material::Mode::Opaque;
    a.mode = Material::Mode::Transparent;
    a.doubleSided = true;
    b.CopyPropertiesFrom(a);
    EXPECT_EQ(b.name, "B");
    // Name and id tell one material from another, so copying properties leaves both alone.
    EXPECT_NE(b.id(), a.id());
    EXPECT_EQ(b.color, a.color);
    EXPECT_EQ(b.emissionColor, a.emissionColor);
    // The pointers are equal: the texture is shared between the materials, not duplicated.
    EXPECT_EQ(b.mainTexture, tex);
    EXPECT_EQ(b.mainTextureOffset, a.mainTextureOffset);
    EXPECT_EQ(b.mainTextureScale, a.mainTextureScale);
    EXPECT_TRUE(b.transparent());
    EXPECT_TRUE(b.doubleSided);
}
