#pragma once
// Inside the physics library only: the Bullet objects behind one collider.
#include <btBulletDynamicsCommon.h>

#include <array>
#include <memory>

#include "platform/core/MathTypes.h"
#include "platform/physics/Rigidbody.h"

namespace eng {

class Collider;
class Rigidbody;
class CharacterController;

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion{q.w(), q.x(), q.y(), q.z()}; }

struct PhysicsShape {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btStridingMeshInterface> mesh;  // triangle meshes keep their index arrays here
    std::vector<btVector3> vertices;
    std::vector<int> indices;
    bool convex = true;
};

// Collision groups: static solids meet only what moves; kinematic bodies and movers meet
// what moves and static triggers (a mover walking into a pick-up volume).
enum BodyGroup : int {
    kGroupStatic = 1 << 0,
    kGroupStaticTrigger = 1 << 1,
    kGroupDynamic = 1 << 2,
    kGroupKinematic = 1 << 3,
};

struct PhysicsBody {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;             // attached and simulating
    CharacterController* controller = nullptr;  // the collider is a mover
    std::unique_ptr<PhysicsShape> shape;
    std::unique_ptr<btRigidBody> object;
    uint32_t id = 0;       // registration order, for stable event order
    size_t index = 0;      // in the world's body list
    uint32_t syncedVersion = 0;
    Vector3 scale{1.0f};
    Vector3 offset{0.0f};  // scaled centre, in the object's axes
    std::array<float, 4> dims{};
    bool trigger = false;
    int group = kGroupStatic;
    float minHalfExtent = 0.0f;
    btTransform before;    // pose at the start of the step, for the sweep
    btVector3 velocityBefore{0, 0, 0};  // dynamic bodies: velocity at the start of the step
    // Body settings as last applied, to notice gameplay changing them.
    float mass = 0.0f, drag = 0.0f, angularDrag = 0.0f;
    bool useGravity = true;
    bool isDynamic() const { return rigidbody && !rigidbody->isKinematic(); }
};

}  // namespace eng
