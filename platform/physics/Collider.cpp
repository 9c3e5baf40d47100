/*
 * Ties a collider's presence in the physics world to its being enabled, and answers for its
 * extent. While body_ is set, bounds come from the Bullet object; otherwise the local bounds go
 * through the object's transform. Triangles are made from the local bounds in either case.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"

namespace eng {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::OnEnable() { Physics().Add(*this); }
void Collider::OnDisable() { Physics().Remove(*this); }

Rigidbody* Collider::attachedRigidbody() const { return body_ ? body_->rigidbody : nullptr; }

Bounds Collider::bounds() const {
    if (body_) {
        btVector3 lo, hi;
        body_->object->getCollisionShape()->getAabb(body_->object->getWorldTransform(), lo, hi);
        return Bounds::FromMinMax(FromBt(lo), FromBt(hi));
    }
    const Bounds local = LocalBounds();
    const Matrix4& m = transform().localToWorldMatrix();
    return TransformBounds(local, m);
}

void Collider::AppendTriangles(const Matrix4& localToWorld, std::vector<Vector3>& vertices,
                               std::vector<int>& indices) const {
    // A box around the shape; each face wound so that its normal points out of the box.
    const Bounds b = LocalBounds();
    const Vector3 lo = b.min(), hi = b.max();
    // Indices start after the vertices already in the list, so several colliders can append to the
    // same pair.
    const int base = static_cast<int>(vertices.size());
    // Bits 0, 1 and 2 of i pick the high x, y and z: corner 5 is (hi.x, lo.y, hi.z). Corners 0 and
    // 7 are thus opposite, and the box's middle lies halfway between them.
    for (int i = 0; i < 8; ++i) {
        Vector3 c{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
        vertices.push_back(Vector3(localToWorld * Vector4(c, 1.0f)));
    }
    static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                         {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    const Vector3 mid = (vertices[base] + vertices[base + 7]) * 0.5f;
    for (const auto& f : kFaces) {
        int q[4] = {base + f[0], base + f[1], base + f[2], base + f[3]};
        Vector3 n = glm::cross(vertices[q[1]] - vertices[q[0]], vertices[q[2]] - vertices[q[0]]);
        Vector3 faceMid = (vertices[q[0]] + vertices[q[2]]) * 0.5f;
        // A mirroring matrix reverses the winding, so it is tested after the transform; swapping
        // the second and fourth corners turns both triangles round.
        if (glm::dot(n, faceMid - mid) < 0.0f) std::swap(q[1], q[3]);
        indices.insert(indices.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
    }
}

}  // namespace eng
