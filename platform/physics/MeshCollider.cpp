/*
 * Turns a shared triangle mesh into a Bullet shape, and into bounds and world triangles. Building
 * the shape and appending triangles both check the mesh first, so bad indices give an empty shape
 * and no triangles.
 */
#include "platform/physics/MeshCollider.h"

#include <cstring>

#include "platform/physics/PhysicsBody.h"

namespace eng {

bool MeshCollider::MeshIsValid() const {
    if (!mesh || mesh->indices.empty() || mesh->indices.size() % 3 != 0) return false;
    const int n = static_cast<int>(mesh->vertices.size());
    for (int i : mesh->indices)
        if (i < 0 || i >= n) return false;
    return true;
}

Bounds MeshCollider::LocalBounds() const {
    if (!mesh || mesh->vertices.empty()) return {center, Vector3{0.0f}};
    // Seeded from a vertex, not zero, so a mesh away from the origin is not stretched to reach it:
    // x from 2 to 5 with a center of 1 gives 3 to 6.
    Vector3 lo = mesh->vertices[0], hi = mesh->vertices[0];
    for (const Vector3& v : mesh->vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    return Bounds::FromMinMax(lo + center, hi + center);
}

void MeshCollider::AppendTriangles(const Matrix4& localToWorld, std::vector<Vector3>& vertices,
                                   std::vector<int>& indices) const {
    if (!MeshIsValid()) return;
    // Indices shift past the vertices already there: with 8 present, index 2 becomes 10.
    const int base = static_cast<int>(vertices.size());
    for (const Vector3& v : mesh->vertices) vertices.push_back(Vector3(localToWorld * Vector4(v + center, 1.0f)));
    for (int i : mesh->indices) indices.push_back(base + i);
}

std::array<float, 4> MeshCollider::Dimensions() const {
    // The mesh is shared and immutable, so its address stands for its contents.
    std::array<float, 4> d{};
    const TriangleMesh* p = mesh.get();
    static_assert(sizeof(p) <= sizeof(d));
    // The bits are copied, not converted, since a float would round nearby addresses to the same
    // value.
    std::memcpy(d.data(), &p, sizeof(p));
    return d;
}

std::unique_ptr<PhysicsShape> MeshCollider::MakeShape(Vector3 scale) const {
    auto s = std::make_unique<PhysicsShape>();
    s->convex = false;
    if (!MeshIsValid()) {
        s->shape = std::make_unique<btEmptyShape>();
        return s;
    }
    s->vertices.reserve(mesh->vertices.size());
    for (const Vector3& v : mesh->vertices) s->vertices.push_back(ToBt(v * scale));
    s->indices = mesh->indices;
    // Bullet reads these arrays in place, so they are kept in s beside the shape and must not be
    // resized afterwards.
    s->mesh = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(s->indices.size() / 3), s->indices.data(), 3 * static_cast<int>(sizeof(int)),
        static_cast<int>(s->vertices.size()), reinterpret_cast<btScalar*>(s->vertices.data()),
        static_cast<int>(sizeof(btVector3)));
    s->shape = std::make_unique<btBvhTriangleMeshShape>(s->mesh.get(), true);
    return s;
}

}  // namespace eng
