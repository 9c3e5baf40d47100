#include "platform/physics/CharacterController.h"

#include <array>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"

namespace eng {

namespace {

constexpr int kSlideIterations = 4;
constexpr int kRecoverIterations = 4;
constexpr float kTiny = 1e-5f;
// How far a move over open ground may be pushed out of others and still count as open.
constexpr float kPushRoom = 0.5f;

// Another mover met on the way: upright capsules both, so the sweep against it is worked out
// exactly (Bullet's general convex cast is many times dearer, and crowds are common).
struct MoverInWay {
    btVector3 centre;
    float halfSegment, radius;
};
constexpr int kMaxMoversInWay = 32;

MoverInWay InWay(const btCollisionObject& o, const CharacterController& c) {
    const float r = std::max(c.radius, 1e-3f);
    return {o.getWorldTransform().getOrigin(), std::max(c.height * 0.5f - r, 0.0f), r};
}

// The nearest solid a mover's capsule meets: static and kinematic geometry, swept by Bullet;
// other movers are gathered for the exact test; triggers, dynamic bodies and the mover's own
// object are passed through.
struct MoverSweep : btCollisionWorld::ClosestConvexResultCallback {
    const btCollisionObject* self;
    const GameObject* owner;
    const btCollisionObject* plane = nullptr;  // the flat ground, worked out apart
    btVector3 dir;
    mutable std::array<MoverInWay, kMaxMoversInWay> movers;
    mutable int moverCount = 0;
    MoverSweep(const btCollisionObject* s, const GameObject* o, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), self(s), owner(o), dir((to - from).normalized()) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o == self || o == plane) return false;
        auto* b = static_cast<const PhysicsBody*>(o->getUserPointer());
        if (!b || b->trigger || b->group == kGroupDynamic || &b->collider->gameObject() == owner) return false;
        if (b->controller && moverCount < kMaxMoversInWay) {
            movers[moverCount++] = InWay(*o, *b->controller);
            return false;
        }
        return true;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Surfaces we slide along or leave do not stop us.
        if (n.dot(dir) > -kTiny) return 1.0f;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
};

// What stands near a move over the flat ground: other movers (gathered), or anything else
// solid, which calls for Bullet's tests after all.
struct MoverNeighbours : btBroadphaseAabbCallback {
    const btCollisionObject* self;
    const GameObject* owner;
    const btCollisionObject* plane;
    std::array<MoverInWay, kMaxMoversInWay> movers;
    int moverCount = 0;
    bool solid = false;
    bool process(const btBroadphaseProxy* proxy) override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o == self || o == plane) return true;
        auto* b = static_cast<const PhysicsBody*>(o->getUserPointer());
        if (!b || b->trigger || b->group == kGroupDynamic || &b->collider->gameObject() == owner) return true;
        if (b->controller && moverCount < kMaxMoversInWay) {
            movers[moverCount++] = InWay(*o, *b->controller);
            return true;
        }
        solid = true;
        return false;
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
    const btCollisionObject* plane = nullptr;
    btVector3 push{0, 0, 0};
    float deepest = 0.0f;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        auto* b = static_cast<const PhysicsBody*>(o->getUserPointer());
        return o != self && o != plane && b && !b->trigger && b->group != kGroupDynamic && &b->collider->gameObject() != owner;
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

// Distance between the axes of two upright capsules, and the direction from b's to a's.
float AxisDistance(const btVector3& a, float ha, const btVector3& b, float hb, btVector3& dirFromB) {
    const float dx = a.x() - b.x(), dz = a.z() - b.z();
    const float dyc = a.y() - b.y();
    const float gap = std::max(std::abs(dyc) - ha - hb, 0.0f);
    const float dy = dyc < 0.0f ? -gap : gap;
    dirFromB = btVector3(dx, dy, dz);
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// First fraction of the move from `from` to `to` at which capsule (ha, ra) touches `other`,
// with the contact normal (out of the other) and point; false when it never does, or when it
// starts touching and moves away. The distance along the move is convex, so its minimum is
// found by a ternary search and the first touch before it by bisection.
bool SweepUpright(const btVector3& from, const btVector3& to, float ha, float ra, const MoverInWay& other,
                  float& fraction, btVector3& normal, btVector3& point) {
    const float reach = ra + other.radius;
    const btVector3 move = to - from;
    // Seen from above the axes are points: if they never come within reach, nothing touches.
    const float wx = from.x() - other.centre.x(), wz = from.z() - other.centre.z();
    const float vx = move.x(), vz = move.z();
    const float vv = vx * vx + vz * vz, wv = wx * vx + wz * vz, ww = wx * wx + wz * wz;
    const float tClosest = vv > 0.0f ? Clamp(-wv / vv, 0.0f, 1.0f) : 0.0f;
    const float cx = wx + vx * tClosest, cz = wz + vz * tClosest;
    if (cx * cx + cz * cz > reach * reach) return false;

    auto at = [&](float t) { return from + move * t; };
    btVector3 d;
    auto dist = [&](float t) { return AxisDistance(at(t), ha, other.centre, other.halfSegment, d); };
    const float span = ha + other.halfSegment;
    const bool sideBySide = std::abs(from.y() - other.centre.y()) <= span && std::abs(to.y() - other.centre.y()) <= span;
    float t = 0.0f;
    if (ww <= reach * reach) {
        // Touching already: only a move into the other one is stopped.
        dist(0.0f);
        if (d.length2() < kTiny * kTiny || d.dot(move) >= 0.0f) return false;
    } else if (sideBySide) {
        // The common case, two people on the same floor: where the circles first meet.
        const float disc = wv * wv - vv * (ww - reach * reach);
        if (vv <= 0.0f || disc < 0.0f) return false;
        t = Clamp((-wv - std::sqrt(disc)) / vv, 0.0f, 1.0f);
        dist(t);
    } else {
        // One above the other: the distance along the move is convex, so its minimum is found
        // by a ternary search and the first touch before it by bisection.
        float lo = 0.0f, hi = 1.0f;
        for (int i = 0; i < 24; ++i) {
            const float m1 = lo + (hi - lo) / 3.0f, m2 = hi - (hi - lo) / 3.0f;
            if (dist(m1) < dist(m2))
                hi = m2;
            else
                lo = m1;
        }
        const float tMin = 0.5f * (lo + hi);
        if (dist(tMin) > reach) return false;
        lo = 0.0f;
        hi = tMin;
        for (int i = 0; i < 24; ++i) {
            const float mid = 0.5f * (lo + hi);
            (dist(mid) > reach ? lo : hi) = mid;
        }
        t = lo;
        dist(t);
    }
    if (d.length2() < kTiny * kTiny) return false;
    normal = d.normalized();
    const btVector3 onAxis(other.centre.x(),
                           Clamp(at(t).y(), other.centre.y() - other.halfSegment, other.centre.y() + other.halfSegment),
                           other.centre.z());
    point = onAxis + normal * other.radius;
    fraction = t;
    return true;
}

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
    const float capsuleRadius = std::max(radius, 1e-3f);
    const float capsuleHalf = std::max(height * 0.5f - capsuleRadius, 0.0f);
    const Vector3 start = transform().position() + center;
    btVector3 p = ToBt(start);
    bool touched = false;

    // Over the open flat ground its plane stands in for its triangles: the same contacts,
    // without Bullet's tests against them. Only when the whole move, with room for being
    // pushed about, stays over the top, and we are not below it.
    const PhysicsWorld::FlatGround& flat = Physics().flatGround();
    const btCollisionObject* plane = nullptr;
    {
        const Collider* g = flat.collider.Get();
        const PhysicsBody* gb = g ? g->body() : nullptr;
        const Vector3 h{delta.x, 0.0f, delta.z};
        constexpr float kRoom = 2.0f;
        if (gb && flat.inside && start.y - halfHeight >= flat.height - 0.5f * capsuleRadius &&
            flat.inside({start.x, start.z}, capsuleRadius + glm::length(h) + kRoom))
            plane = gb->object.get();
    }
    // With nothing but other movers near, Bullet is not asked at all: the plane and the
    // movers' upright capsules are worked out exactly here.
    MoverNeighbours near;
    near.self = &self;
    near.owner = &gameObject();
    near.plane = plane;
    bool clear = false;
    if (plane) {
        const float across = capsuleRadius + std::sqrt(delta.x * delta.x + delta.z * delta.z) + skin + kPushRoom;
        const btVector3 lo = p - btVector3(across, halfHeight + std::max(-delta.y, 0.0f) + stepOffset + skin + kPushRoom, across);
        const btVector3 hi = p + btVector3(across, halfHeight + std::max(delta.y, 0.0f) + stepOffset + skin + kPushRoom, across);
        world.getBroadphase()->aabbTest(lo, hi, near);
        clear = !near.solid && near.moverCount < kMaxMoversInWay;
        btVector3 unused;
        for (int i = 0; i < near.moverCount && clear; ++i)
            clear = AxisDistance(p, capsuleHalf, near.movers[i].centre, near.movers[i].halfSegment, unused) > kTiny;
    }

    btTransform pose;
    pose.setIdentity();
    auto placeAt = [&](const btVector3& at) {
        pose.setOrigin(at);
        self.setWorldTransform(pose);
        world.updateSingleAabb(&self);
    };

    // Out of anything we were pushed into (a door closing on us, a teleport into a wall). The
    // contact test reads only our pose; the broadphase hears where we are once, at the end.
    for (int i = 0; i < kRecoverIterations; ++i) {
        pose.setOrigin(p);
        self.setWorldTransform(pose);
        MoverOverlap o;
        o.self = &self;
        o.owner = &gameObject();
        o.plane = plane;
        if (!clear) world.contactTest(&self, o);
        if (const float d = p.y() - halfHeight - flat.height; plane && d < 0.0f && d <= o.deepest) {
            o.deepest = d;
            o.push = btVector3(0, -d, 0);
        }
        for (int k = 0; clear && k < near.moverCount; ++k) {
            const MoverInWay& m = near.movers[k];
            btVector3 away;
            const float d = AxisDistance(p, capsuleHalf, m.centre, m.halfSegment, away) - capsuleRadius - m.radius;
            if (d < 0.0f && d <= o.deepest) {
                o.deepest = d;
                o.push = away.normalized() * -d;
            }
        }
        if (o.deepest >= -kTiny) break;
        p += o.push;
        touched = true;
    }
    // Pushed farther than the neighbours were looked for: Bullet after all.
    if (clear && (p - ToBt(start)).length2() > 0.25f * kPushRoom * kPushRoom) clear = false;

    // Sweeps the capsule toward `target`; stops `skin` short of what it meets.
    struct Hit {
        bool hit;
        btVector3 normal, point;
        bool mover = false;  // what was met is another mover
    };
    // Straight up or down only the end of the capsule that leads can meet anything new, so a
    // sphere there stands in for the whole capsule: the same first contact, at a fraction of
    // the cost against the ground's triangles.
    btSphereShape tip(capsuleRadius);
    const btVector3 endOffset(0, capsuleHalf, 0);
    auto sweep = [&](btVector3& at, const btVector3& target) -> Hit {
        const btVector3 move = target - at;
        const float len = move.length();
        if (len < kTiny) return {false, {}, {}};
        const bool vertical = std::abs(move.x()) < kTiny && std::abs(move.z()) < kTiny;
        const btVector3 offset = !vertical ? btVector3(0, 0, 0) : move.y() < 0.0f ? -endOffset : endOffset;
        btTransform from, to;
        from.setIdentity();
        to.setIdentity();
        from.setOrigin(at + offset);
        to.setOrigin(target + offset);
        MoverSweep cb(&self, &gameObject(), at, target);
        cb.plane = plane;
        if (clear) {
            std::copy_n(near.movers.begin(), near.moverCount, cb.movers.begin());
            cb.moverCount = near.moverCount;
        } else {
            world.convexSweepTest(vertical ? static_cast<btConvexShape*>(&tip) : shape, from, to, cb, 0.0f);
        }
        float fraction = cb.hasHit() ? cb.m_closestHitFraction : 2.0f;
        btVector3 normal = cb.m_hitNormalWorld, point = cb.m_hitPointWorld;
        bool mover = false;
        // The plane: only a move down into it meets it (along it or away we slide or leave),
        // where the capsule's lowest point reaches it; already on it, at once.
        if (plane && move.y() < -kTiny * len) {
            const float above = at.y() - halfHeight - flat.height;
            const float f = std::max(above, 0.0f) / -move.y();
            if (f <= 1.0f && f < fraction) {
                fraction = f;
                normal = btVector3(0, 1, 0);
                point = at + move * f;
                point.setY(flat.height);
            }
        }
        for (int i = 0; i < cb.moverCount; ++i) {
            float f;
            btVector3 n, q;
            if (SweepUpright(at, target, capsuleHalf, capsuleRadius, cb.movers[i], f, n, q) && f < fraction) {
                fraction = f;
                normal = n;
                point = q;
                mover = true;
            }
        }
        if (fraction > 1.0f) {
            at = target;
            return {false, {}, {}};
        }
        at += move / len * std::max(0.0f, fraction * len - skin);
        touched = true;
        return {true, normal.normalized(), point, mover};
    };

    const float footStart = p.y() - halfHeight;
    const btVector3 horizontal(delta.x, 0.0f, delta.z);
    const bool stepping = grounded_ && horizontal.length2() > kTiny * kTiny && stepOffset > 0.0f;

    // On open ground the walk needs no step: try it at the current height first (one sweep
    // instead of three), and climb only when something stands in the way.
    float risen = 0.0f;
    btVector3 target = p + horizontal;
    btVector3 open = p;
    if (stepping && delta.y <= 0.0f && !sweep(open, target).hit) {
        p = open;
    } else {
        // Up: the step height (only from the ground, only when walking) plus any upward motion.
        const float rise = (stepping ? stepOffset : 0.0f) + std::max(delta.y, 0.0f);
        const float beforeRise = p.y();
        if (rise > 0.0f) sweep(p, p + btVector3(0, rise, 0));
        risen = p.y() - beforeRise;

        // Across: slide along walls; climb walkable slopes met low enough to be under the feet.
        target = p + horizontal;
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
            const float into = rest.dot(n);
            const float wanted = std::sqrt(rest.x() * rest.x() + rest.z() * rest.z());
            rest -= n * into;
            if (!walkable) rest.setY(0.0f);
            // Someone in the way is walked round, not leant on: the rest of the step goes on
            // at its full length along them, to the side it leans to, or to the right when it
            // meets them square on (two meeting head-on both keep right and pass). Sliding
            // off a round body keeps only a sliver of the step when it is met nearly head-on,
            // and a crowd of walkers going opposite ways then holds itself up for good.
            if (h.mover && !walkable && into < 0.0f) {
                const btVector3 along(n.z(), 0.0f, -n.x());
                const btVector3 right(horizontal.z(), 0.0f, -horizontal.x());
                const btVector3 round = rest.length2() > kTiny * kTiny ? rest : along.dot(right) >= 0.0f ? along : -along;
                rest = round.normalized() * wanted;
            }
            target = p + rest;
        }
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
