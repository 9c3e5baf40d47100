#pragma once
// The base of every collider: a shape on its object, placed in the scene's physics world
// while the collider is enabled and its object is active, on the object's layer and tag.
//
// A collider whose object has a live Rigidbody moves with physics; any other collider is
// static and follows its transform when gameplay moves it (a teleport). A trigger reports
// overlaps (OnTriggerEnter) and pushes nothing. Fields may be changed at any time: queries
// see the fields of colliders added since the last fixed step at once, and changes to older
// ones from the next fixed step. A collider needs the scene's
// PhysicsWorld (InstallPhysics); enabling one in a scene without it is a programming error.
#include <array>
#include <memory>
#include <vector>

#include "platform/core/Behaviours.h"
#include "platform/core/Geometry.h"

namespace eng {

class PhysicsWorld;
class Rigidbody;
struct PhysicsBody;
struct PhysicsShape;

class Collider : public Behaviour {
public:
    Collider();
    ~Collider() override;

    // Offset of the shape from the object's origin, in the object's local axes.
    Vector3 center{0.0f};
    bool isTrigger = false;

    // The live Rigidbody moving this collider, or null for a static one.
    Rigidbody* attachedRigidbody() const;
    // World box of the shape as placed in the physics world; from the transform when it is
    // not in the world.
    Bounds bounds() const;
    // In the physics world right now (enabled, object active).
    bool inWorld() const { return body_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

    // World-space triangles of the shape (boxes for round shapes), for the navigation mesh.
    virtual void AppendTriangles(const Matrix4& localToWorld, std::vector<Vector3>& vertices,
                                 std::vector<int>& indices) const;
    // Box around the shape in the object's local axes, before scale.
    virtual Bounds LocalBounds() const = 0;

    // Physics world side.
    virtual std::unique_ptr<PhysicsShape> MakeShape(Vector3 scale) const = 0;
    // The values the shape is made from; a change rebuilds the shape.
    virtual std::array<float, 4> Dimensions() const = 0;
    PhysicsBody* body() const { return body_; }

private:
    friend class PhysicsWorld;
    // Kept while the collider is switched off, so that a pooled object switching on and off
    // costs no allocation.
    std::unique_ptr<PhysicsBody> storage_;
    PhysicsBody* body_ = nullptr;  // set while in the world
};

}  // namespace eng
