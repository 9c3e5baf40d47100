#pragma once
// A static triangle mesh (walls, ramps, terrain). It never moves with physics: a Rigidbody on
// its object is ignored. The mesh is shared and must not change while the collider is live;
// give a new mesh (a new pointer) to change it. Indices outside the vertex list, and a count
// that is not a multiple of 3, leave the collider without a shape (it collides with nothing).
#include <memory>
#include <vector>

#include "platform/physics/Collider.h"

namespace eng {

struct TriangleMesh {
    std::vector<Vector3> vertices;
    std::vector<int> indices;  // three per triangle
};

class MeshCollider : public Collider {
public:
    std::shared_ptr<const TriangleMesh> mesh;

    Bounds LocalBounds() const override;
    void AppendTriangles(const Matrix4& localToWorld, std::vector<Vector3>& vertices,
                         std::vector<int>& indices) const override;
    std::unique_ptr<PhysicsShape> MakeShape(Vector3 scale) const override;
    std::array<float, 4> Dimensions() const override;
    // True when every index names a vertex and the count is whole triangles.
    bool MeshIsValid() const;
};

}  // namespace eng
