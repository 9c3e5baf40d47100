#include "platform/physics/CharacterController.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"

namespace eng {

namespace {

constexpr int kSlideIterations = 4;
constexpr int kRecoverIterations = 4;
constexpr float kTiny = 1e-5f;

// The nearest solid a mover's capsule meets: static and kinematic geometry and other movers;
// triggers, dynamic bodies and the mover's own object are passed through.
struct MoverSweep : btCollisionWorld::ClosestConvexResultCallback {
    const btCollisionObject* self;
    const GameObject* owner;
    btVector3 dir;
    MoverSweep(const btCollisionObject* s, const GameObject* o, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), self(s), owner(o), dir((to - from).normalized()) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o == self) return false;
        auto* b = static_cast<const PhysicsBody*>(o->getUserPointer());
        return b && !b->trigger && b->group != kGroupDynamic && &b->collider->gameObject() != owner;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Surfaces we slide along or leave do not stop us.
        if (n.dot(dir) > -kTiny) return 1.0f;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
};

// The surface right under a point, for telling a ledge from a steep slope.
struct MoverProbe : btCollisionWorld::ClosestRayResultCallback {
    const btCollisionObject* self;
    const GameObject* owner;
    MoverProbe(const btCollisionObject* s, const GameObject* o, const btVector3& from, const btVector3& to)
        : ClosestRayResultCallback(from, to), self(s), owner(o) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        auto* b = static_cast<const PhysicsBody*>(o->getUserPointer());
        return o != self && b && !b->trigger && b->group != kGroupDynamic && &b->collider->gameObject() != owner;
    }
};

struct MoverOverlap : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self;
    const GameObject* owner;
    btVector3 push{0, 0, 0};
    float deepest = 0.0f;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        auto* b = static_cast<const PhysicsBody*>(o->getUserPointer());
        return o != self && b && !b->trigger && b->group != kGroupDynamic && &b->collider->gameObject() != owner;
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        const float d = cp.getDistance();
        if (d >= 0.0f || d > deepest) return 0.0f;
        deepest = d;
        // Out of the other shape: the normal's side is told by where our centre is, because
        // which object Bullet calls A depends on the pair.
        const btVector3 onOther = a->getCollisionObject() == self ? cp.getPositionWorldOnB() : cp.getPositionWorldOnA();
        btVector3 n = cp.m_normalWorldOnB;
        if (n.dot(self->getWorldTransform().getOrigin() - onOther) < 0.0f) n = -n;
        push = n * -d;
        return 0.0f;
    }
};

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

Bounds CharacterController::LocalBounds() const {
    Vector3 e{radius, std::max(height * 0.5f, radius), radius};
    return {center, e};
}

std::unique_ptr<PhysicsShape> CharacterController::MakeShape(Vector3) const {
    auto s = std::make_unique<PhysicsShape>();
    const float r = std::max(radius, 1e-3f);
    s->shape = std::make_unique<btCapsuleShape>(r, std::max(height - 2.0f * r, 0.0f));
    return s;
}

bool CharacterController::Move(Vector3 delta) {
    if (!inWorld() || !Finite(delta)) return false;
    // Only our own pose is read here (from the transform); other bodies moved by gameplay
    // since the last step are taken in at the next step or query, not once per mover.
    btDiscreteDynamicsWorld& world = Physics().bullet();
    PhysicsBody& b = *body();
    btRigidBody& self = *b.object;
    auto* shape = static_cast<btConvexShape*>(b.shape->shape.get());
    const float skin = std::max(skinWidth, 1e-3f);
    const float cosLimit = std::cos(Clamp(slopeLimit, 0.0f, 90.0f) * kDeg2Rad);
    const float halfHeight = std::max(height * 0.5f, radius);
    const Vector3 start = transform().position() + center;
    btVector3 p = ToBt(start);
    bool touched = false;

    btTransform pose;
    pose.setIdentity();
    auto placeAt = [&](const btVector3& at) {
        pose.setOrigin(at);
        self.setWorldTransform(pose);
        world.updateSingleAabb(&self);
    };

    // Out of anything we were pushed into (a door closing on us, a teleport into a wall).
    for (int i = 0; i < kRecoverIterations; ++i) {
        placeAt(p);
        MoverOverlap o;
        o.self = &self;
        o.owner = &gameObject();
        world.contactTest(&self, o);
        if (o.deepest >= -kTiny) break;
        p += o.push;
        touched = true;
    }

    // Sweeps the capsule toward `target`; stops `skin` short of what it meets.
    struct Hit {
        bool hit;
        btVector3 normal, point;
    };
    auto sweep = [&](btVector3& at, const btVector3& target) -> Hit {
        const btVector3 move = target - at;
        const float len = move.length();
        if (len < kTiny) return {false, {}, {}};
        btTransform from, to;
        from.setIdentity();
        to.setIdentity();
        from.setOrigin(at);
        to.setOrigin(target);
        MoverSweep cb(&self, &gameObject(), at, target);
        world.convexSweepTest(shape, from, to, cb, 0.0f);
        if (!cb.hasHit()) {
            at = target;
            return {false, {}, {}};
        }
        at += move / len * std::max(0.0f, cb.m_closestHitFraction * len - skin);
        touched = true;
        return {true, cb.m_hitNormalWorld.normalized(), cb.m_hitPointWorld};
    };

    const float footStart = p.y() - halfHeight;
    const btVector3 horizontal(delta.x, 0.0f, delta.z);
    const bool stepping = grounded_ && horizontal.length2() > kTiny * kTiny && stepOffset > 0.0f;

    // Up: the step height (only from the ground, only when walking) plus any upward motion.
    const float rise = (stepping ? stepOffset : 0.0f) + std::max(delta.y, 0.0f);
    const float beforeRise = p.y();
    if (rise > 0.0f) sweep(p, p + btVector3(0, rise, 0));
    const float risen = p.y() - beforeRise;

    // Across: slide along walls; climb walkable slopes met low enough to be under the feet.
    btVector3 target = p + horizontal;
    for (int i = 0; i < kSlideIterations; ++i) {
        Hit h = sweep(p, target);
        if (!h.hit) break;
        btVector3 n = h.normal;
        const bool walkable = n.y() >= cosLimit && h.point.y() <= footStart + stepOffset + skin;
        if (!walkable) {
            n.setY(0.0f);
            if (n.length2() < kTiny) break;
            n.normalize();
        }
        btVector3 rest = target - p;
        rest -= n * rest.dot(n);
        if (!walkable) rest.setY(0.0f);
        target = p + rest;
    }

    // The round bottom meets the edge of a step at a steep angle; the step's top is what
    // counts. A contact no higher than a step above where we started, whose surface just
    // beyond it is walkable, is ground.
    auto OnLedge = [&](const btVector3& point, const btVector3& at) {
        if (point.y() > footStart + stepOffset + skin) return false;
        btVector3 out = point - at;
        out.setY(0.0f);
        if (out.length2() < kTiny) return false;
        const btVector3 from = point + out.normalized() * 0.02f + btVector3(0, 0.05f, 0);
        const btVector3 to = from - btVector3(0, 0.1f, 0);
        MoverProbe ray(&self, &gameObject(), from, to);
        world.rayTest(from, to, ray);
        return ray.hasHit() && ray.m_hitNormalWorld.normalized().y() >= cosLimit;
    };

    // Down: undo the step and fall; stop on walkable ground, slide down anything steeper.
    bool grounded = false;
    const float fall = risen + std::max(-delta.y, 0.0f);
    if (fall > 0.0f) {
        target = p - btVector3(0, fall, 0);
        for (int i = 0; i < kSlideIterations; ++i) {
            Hit h = sweep(p, target);
            if (!h.hit) break;
            if (h.normal.y() >= cosLimit || OnLedge(h.point, p)) {
                grounded = true;
                break;
            }
            btVector3 rest = target - p;
            rest -= h.normal * rest.dot(h.normal);
            target = p + rest;
        }
    }

    grounded_ = grounded;
    placeAt(p);
    const Vector3 end = FromBt(p);
    const float dt = Time().deltaTime();
    velocity_ = dt > 0.0f ? (end - start) / dt : Vector3{0.0f};
    transform().SetPosition(end - center);
    b.syncedVersion = transform().worldVersion();
    return touched;
}

}  // namespace eng
