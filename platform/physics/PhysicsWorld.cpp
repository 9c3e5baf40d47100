/*
 * Keeps a Bullet body for each collider in the world, steps them together and tells gameplay which
 * pairs have met. Insert picks a body's collision role, so a change of role means taking the body
 * out and putting it back. A fixed step runs in a set order: take in gameplay changes, simulate,
 * sweep fast bodies, gather contacts, write poses back, then deliver events. The sorted list of
 * touching pairs carries over between steps and turns a lasting contact into a single enter event.
 * Ray and sphere queries first bring moved colliders up to date.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collision.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/Rigidbody.h"

namespace eng {

namespace {

// Bullet pairs two bodies only when each one's mask holds the other's group, so these rows must
// agree both ways. Kinematic against static is left out on both sides, while kinematic against
// static trigger is named in both.
constexpr int kMaskOf(int group) {
    switch (group) {
        case kGroupStatic: return kGroupDynamic;
        case kGroupStaticTrigger: return kGroupDynamic | kGroupKinematic;
        case kGroupKinematic: return kGroupStaticTrigger | kGroupDynamic | kGroupKinematic;
        default: return kGroupStatic | kGroupStaticTrigger | kGroupDynamic | kGroupKinematic;
    }
}

// Contacts closer than this count as touching: Bullet keeps points a little apart too.
constexpr float kTouchDistance = 0.005f;
// A pair that stops touching for this many steps or fewer has not left: a swept body is put
// down a hair short of what it hit, and boxes resting on boxes flicker in and out of contact.
constexpr uint64_t kGraceSteps = 3;
// Rays with no length limit still need an end.
constexpr float kLongestRay = 1.0e5f;

// The user pointer is set in Add. The overlap probe never gets one, so null here means an object
// that is not a collider's body.
PhysicsBody* BodyOf(const btCollisionObject* o) { return o ? static_cast<PhysicsBody*>(o->getUserPointer()) : nullptr; }

// The smaller id goes in the high half, so the order of the arguments does not matter: ids 7 and 3
// give 3 << 32 | 7 either way. Sorting by key therefore sorts by registration order.
uint64_t PairKey(const PhysicsBody& a, const PhysicsBody& b) {
    uint32_t lo = std::min(a.id, b.id), hi = std::max(a.id, b.id);
    return (uint64_t(lo) << 32) | hi;
}

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool Accepts(const PhysicsBody& b, uint32_t layerMask, QueryTriggerInteraction triggers) {
    if (!(LayerBit(b.collider->gameObject().layer) & layerMask)) return false;
    return triggers == QueryTriggerInteraction::Collide || !b.trigger;
}

struct LineCollector : btIDebugDraw {
    std::vector<DebugLine>* out = nullptr;
    void drawLine(const btVector3& from, const btVector3& to, const btVector3& color) override {
        out->push_back({FromBt(from), FromBt(to), Color{color.x(), color.y(), color.z(), 1.0f}});
    }
    void drawContactPoint(const btVector3&, const btVector3&, btScalar, int, const btVector3&) override {}
    void reportErrorWarning(const char*) override {}
    void draw3dText(const btVector3&, const char*) override {}
    void setDebugMode(int) override {}
    int getDebugMode() const override { return DBG_DrawWireframe; }
};

// Every object a convex shape meets along a sweep, the nearest point on each.
struct SweepAll : btCollisionWorld::ConvexResultCallback {
    struct Hit {
        PhysicsBody* body;
        float fraction;
        btVector3 point, normal;
    };
    const btCollisionObject* self = nullptr;
    std::vector<Hit>* hits = nullptr;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (proxy->m_clientObject == self) return false;
        return ConvexResultCallback::needsCollision(proxy);
    }
    // Returning 1 leaves the sweep at full length, so Bullet goes on to report objects behind this
    // one. A mesh may report several triangles; only its nearest hit is kept, so a body appears
    // once in the list.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        PhysicsBody* b = BodyOf(r.m_hitCollisionObject);
        if (!b) return 1.0f;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        for (Hit& h : *hits)
            if (h.body == b) {
                if (r.m_hitFraction < h.fraction) h = {b, r.m_hitFraction, r.m_hitPointLocal, n};
                return 1.0f;
            }
        hits->push_back({b, r.m_hitFraction, r.m_hitPointLocal, n});
        return 1.0f;
    }
};

struct RayFilter : btCollisionWorld::ClosestRayResultCallback {
    uint32_t mask;
    QueryTriggerInteraction triggers;
    RayFilter(const btVector3& from, const btVector3& to, uint32_t m, QueryTriggerInteraction t)
        : ClosestRayResultCallback(from, to), mask(m), triggers(t) {}
    // The layer mask and the trigger choice replace Bullet's group test here, so a ray can find a
    // body of any group.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        PhysicsBody* b = BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return b && Accepts(*b, mask, triggers);
    }
};

struct OverlapFilter : btCollisionWorld::ContactResultCallback {
    uint32_t mask;
    QueryTriggerInteraction triggers;
    const btCollisionObject* probe;
    std::vector<PhysicsBody*>* found;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        PhysicsBody* b = BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return b && Accepts(*b, mask, triggers);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Bullet also reports points that are still slightly apart; only real overlap, give or
        // take a tenth of a millimetre, counts. The same body can be pushed once per contact
        // point, and OverlapSphere removes the repeats.
        if (cp.getDistance() > 1e-4f) return 0.0f;
        const btCollisionObject* other = a->getCollisionObject() == probe ? b->getCollisionObject() : a->getCollisionObject();
        if (PhysicsBody* body = BodyOf(other)) found->push_back(body);
        return 0.0f;
    }
};

// Velocity lost per step as Bullet's damping: Bullet scales by (1 - d)^dt, our drag by
// 1 - drag * dt (what gameplay tuned its bodies against).
float DampingFor(float drag) {
    const float dt = static_cast<float>(Time::kFixedDeltaTime);
    // With a step of 0.02 and a drag of 1, keep is 0.98 and the result is 1 - 0.98^50, about 0.64;
    // Bullet's (1 - 0.64)^0.02 then gives 0.98 back. The clamp makes a very large drag stop the
    // body in one step instead of reversing it.
    const float keep = std::clamp(1.0f - std::max(drag, 0.0f) * dt, 0.0f, 1.0f);
    return std::clamp(1.0f - std::pow(keep, 1.0f / dt), 0.0f, 1.0f);
}

}  // namespace

struct PhysicsWorld::Impl {
    struct Event {
        // Held as Refs because a callback for an earlier event may destroy either collider before
        // this one is delivered; Live checks them first.
        Ref<Collider> a, b;
        Vector3 point, normal;  // normal points from b to a
        Vector3 relativeVelocity;  // of a against b as they met
        bool trigger;
        uint64_t key;
    };

    explicit Impl(Scene& s) : scene(s) {
        world.setGravity(btVector3(0, -9.81f, 0));
        // Only moving bodies need their boxes worked out again each step: everything we move
        // by hand (Place, a mover's Move) updates its own. Recomputing the whole island's also
        // pulled every static body out of the broadphase's tree for still objects.
        world.setForceUpdateAllAabbs(false);
    }

    Scene& scene;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Declared after the four parts it points to, so that it is destroyed before them.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<PhysicsBody*> bodies;  // in the world; each owned by its collider
    uint32_t nextId = 1;
    struct Pair {
        uint64_t key;
        uint64_t lastStep;
    };
    // touching must stay sorted by key, because WasTouching does a binary search on it. merged is
    // the spare buffer that UpdateTouching fills and swaps in, so its memory is reused from step
    // to step.
    std::vector<Pair> touching, merged;  // by key
    std::vector<uint64_t> touchingNow;
    std::vector<PhysicsBody*> fresh;  // added since the last step
    uint64_t stepIndex = 0;

    bool WasTouching(uint64_t key) const {
        auto it = std::lower_bound(touching.begin(), touching.end(), key,
                                   [](const Pair& p, uint64_t k) { return p.key < k; });
        return it != touching.end() && it->key == key;
    }

    // The pairs seen this step are touching as of now; pairs unseen for longer than the
    // grace have left.
    void UpdateTouching() {
        // Sweep and CollectManifolds may both record the same pair, hence the removal of repeats.
        // Sorting also lets the two lists be merged in one pass, with the result already in key
        // order.
        std::sort(touchingNow.begin(), touchingNow.end());
        touchingNow.erase(std::unique(touchingNow.begin(), touchingNow.end()), touchingNow.end());
        merged.clear();
        size_t i = 0, j = 0;
        while (i < touching.size() || j < touchingNow.size()) {
            if (j == touchingNow.size() || (i < touching.size() && touching[i].key < touchingNow[j])) {
                // A pair last seen in step 10 is still kept in step 13, since 10 + 3 >= 13, and is
                // dropped in step 14. Meeting again after that counts as a new contact.
                if (touching[i].lastStep + kGraceSteps >= stepIndex) merged.push_back(touching[i]);
                ++i;
            } else {
                // A pair in both lists uses up both entries and keeps the new step number, which
                // restarts its grace.
                if (i < touching.size() && touching[i].key == touchingNow[j]) ++i;
                merged.push_back({touchingNow[j++], stepIndex});
            }
        }
        std::swap(touching, merged);
    }
    std::vector<Event> sweptEvents, events;
    std::vector<SweepAll::Hit> hits;
    std::vector<PhysicsBody*> found;
    btSphereShape probeShape{1.0f};
    btCollisionObject probe;

    void Place(PhysicsBody& b) {
        Transform& t = b.collider->transform();
        btTransform pose;
        // A mover takes neither rotation nor scale: its shape stays upright and its center is
        // added in world axes.
        if (b.controller) {
            pose.setIdentity();
            pose.setOrigin(ToBt(t.position() + b.collider->center));
        } else {
            Quaternion r = t.rotation();
            pose.setRotation(ToBt(r));
            // The offset turns with the object: (0, 1, 0) on an object rotated 90 degrees about z
            // lands at (-1, 0, 0) from its origin.
            pose.setOrigin(ToBt(t.position() + r * b.offset));
        }
        b.object->setWorldTransform(pose);
        // Bullet derives a kinematic body's velocity from the gap between these two poses, so
        // setting both keeps a teleport from looking like a very fast move.
        b.object->setInterpolationWorldTransform(pose);
        // A body that has not been inserted yet has no broadphase handle and gets its box when it
        // is added.
        if (b.object->getBroadphaseHandle()) world.updateSingleAabb(b.object.get());
    }

    // Replaces the shape and records the values it came from, which Sync and Add compare against
    // later. The old shape is freed here, so the body must be out of the Bullet world when this
    // runs.
    void BuildShape(PhysicsBody& b) {
        Collider& c = *b.collider;
        b.scale = b.controller ? Vector3{1.0f} : c.transform().lossyScale();
        b.offset = c.center * b.scale;
        b.dims = c.Dimensions();
        b.shape = c.MakeShape(b.scale);
        b.object->setCollisionShape(b.shape->shape.get());
        btTransform id;
        id.setIdentity();
        btVector3 lo, hi;
        b.shape->shape->getAabb(id, lo, hi);
        btVector3 half = (hi - lo) * 0.5f;
        // The thinnest half size decides when Sweep is needed: half sizes of 1, 0.2 and 0.5 give
        // 0.2.
        b.minHalfExtent = std::min({half.x(), half.y(), half.z()});
    }

    // Sets the body's flags, mass and velocity for its present role and adds it to the Bullet
    // world. Bullet takes group and mask only when a body is added, which is why a role change
    // goes through Reinsert.
    void Insert(PhysicsBody& b) {
        btRigidBody& o = *b.object;
        Rigidbody* rb = b.rigidbody;
        b.trigger = b.collider->isTrigger && !b.controller;
        // The same Bullet body is reused as its role changes, so the flags of the previous role
        // are cleared first.
        int flags = o.getCollisionFlags() &
                    ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                      btCollisionObject::CF_NO_CONTACT_RESPONSE);
        if (b.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        if (rb && !rb->isKinematic()) {
            b.group = kGroupDynamic;
            o.setCollisionFlags(flags);
            ApplyBodySettings(b);
            // A body starts with the velocity stored in its Rigidbody, which is where Remove and
            // Detach leave it. Angular velocity is kept in degrees there and in radians by Bullet.
            o.setLinearVelocity(ToBt(rb->velocity_));
            o.setAngularVelocity(ToBt(rb->angularVelocity_ * kDeg2Rad));
            o.forceActivationState(ACTIVE_TAG);
            o.setDeactivationTime(0);
        } else {
            b.group = rb || b.controller ? kGroupKinematic : (b.trigger ? kGroupStaticTrigger : kGroupStatic);
            flags |= b.group == kGroupKinematic ? btCollisionObject::CF_KINEMATIC_OBJECT
                                                : btCollisionObject::CF_STATIC_OBJECT;
            o.setCollisionFlags(flags);
            o.setMassProps(0.0f, btVector3(0, 0, 0));
            b.velocityBefore.setZero();
            o.setLinearVelocity(btVector3(0, 0, 0));
            o.setAngularVelocity(btVector3(0, 0, 0));
            // Bullet does not test a pair when both bodies are inactive. Static bodies sleep, so a
            // kinematic body has to stay awake for its meeting with a static trigger to be
            // noticed.
            o.forceActivationState(b.group == kGroupKinematic ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        }
        world.addRigidBody(&o, b.group, kMaskOf(b.group));
        // Must follow addRigidBody, which may give the body the world's gravity itself. Mass has
        // to be set by then too, because Bullet stores gravity as a force.
        if (b.group == kGroupDynamic) ApplyGravity(b);
    }

    void ApplyBodySettings(PhysicsBody& b) {
        Rigidbody& rb = *b.rigidbody;
        // Bullet takes a mass of zero to mean a static body, so a dynamic one gets a small floor.
        // Sync applies the same floor when comparing, so a mass of 0 is not seen as a change on
        // every step.
        b.mass = std::max(rb.mass, 1e-4f);
        b.drag = rb.drag;
        b.angularDrag = rb.angularDrag;
        btVector3 inertia(0, 0, 0);
        // Without a convex shape the inertia stays zero, which Bullet treats as a body that
        // contacts cannot turn.
        if (b.shape->convex) b.shape->shape->calculateLocalInertia(b.mass, inertia);
        b.object->setMassProps(b.mass, inertia);
        b.object->updateInertiaTensor();
        b.object->setDamping(DampingFor(b.drag), DampingFor(b.angularDrag));
    }

    void ApplyGravity(PhysicsBody& b) {
        b.useGravity = b.rigidbody->useGravity;
        btRigidBody& o = *b.object;
        if (b.useGravity) {
            // While the disable flag is set, Bullet leaves this body alone when the world's
            // gravity changes or the body is added, so the zero set below lasts.
            o.setFlags(o.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
            o.setGravity(world.getGravity());
        } else {
            o.setFlags(o.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            o.setGravity(btVector3(0, 0, 0));
        }
    }

    // The body keeps its id across this, so pairs it was already touching do not enter again. It
    // must be in the world when called.
    void Reinsert(PhysicsBody& b) {
        world.removeRigidBody(b.object.get());
        Insert(b);
    }

    // Takes in what gameplay changed since the last look: pose, scale, shape, settings.
    void Sync(PhysicsBody& b) {
        Collider& c = *b.collider;
        Transform& t = c.transform();
        const uint32_t v = t.worldVersion();
        // Compared as bytes because a mesh collider stores an address in these floats, and such a
        // pattern may not compare as a number.
        bool rebuild = std::memcmp(b.dims.data(), c.Dimensions().data(), sizeof(b.dims)) != 0;
        if (v != b.syncedVersion) {
            if (!b.controller && !SameVector(t.lossyScale(), b.scale)) rebuild = true;
            Place(b);
            b.syncedVersion = v;
            // A sleeping body would otherwise hang where gameplay put it, even with nothing
            // beneath it.
            if (b.group == kGroupDynamic) b.object->activate(true);
        }
        if (rebuild) {
            // The body leaves the world before BuildShape frees the shape that Bullet is still
            // using. Place runs again because the scaled offset may have changed with the shape.
            world.removeRigidBody(b.object.get());
            BuildShape(b);
            Place(b);
            Insert(b);
            return;
        }
        if (b.trigger != (c.isTrigger && !b.controller)) {
            Reinsert(b);
            return;
        }
        if (b.group == kGroupDynamic) {
            Rigidbody& rb = *b.rigidbody;
            if (std::max(rb.mass, 1e-4f) != b.mass || rb.drag != b.drag || rb.angularDrag != b.angularDrag)
                ApplyBodySettings(b);
            if (rb.useGravity != b.useGravity) {
                ApplyGravity(b);
                b.object->activate(true);
            }
        }
    }

    void SyncAll() {
        for (auto& b : bodies) Sync(*b);
    }

    // Between steps only poses matter to queries; shape and settings changes wait for the step.
    void SyncPoses() {
        // A collider's fields are usually set just after AddComponent switched it on, so new
        // bodies are looked at whole.
        for (PhysicsBody* b : fresh) Sync(*b);
        for (auto& bp : bodies) {
            PhysicsBody& b = *bp;
            const uint32_t v = b.collider->transform().worldVersion();
            // Comparing versions keeps queries cheap while nothing has moved. A body that did move
            // gets the full Sync, so its other pending changes come in with the pose.
            if (v == b.syncedVersion) continue;
            Sync(b);
        }
    }

    // Catches what a fast body passed through within one step. The straight path from the old
    // position to the new one is tested; triggers along it are reported and passed, and the first
    // solid not already touched stops the body.
    void Sweep(PhysicsBody& b) {
        btRigidBody& o = *b.object;
        const btTransform after = o.getWorldTransform();
        const btVector3 move = after.getOrigin() - b.before.getOrigin();
        const float len = move.length();
        // A body that moved no more than half its thinnest half size is left to ordinary contacts:
        // with a half size of 0.2, sweeping starts above 0.1. The convex check also guards the
        // cast to btConvexShape below.
        if (len <= std::max(0.5f * b.minHalfExtent, 1e-4f) || !b.shape->convex) return;
        hits.clear();
        SweepAll cb;
        cb.self = &o;
        cb.hits = &hits;
        cb.m_collisionFilterGroup = b.group;
        cb.m_collisionFilterMask = kMaskOf(b.group);
        btTransform from = b.before, to = after;
        // The path is swept with the starting rotation, so turning during the step is not
        // considered.
        to.setRotation(from.getRotation());
        world.convexSweepTest(static_cast<btConvexShape*>(b.shape->shape.get()), from, to, cb, 0.0f);
        // Path order matters, because the loop below ends at the first solid. The id settles ties,
        // so that equal fractions come out the same way every time.
        std::sort(hits.begin(), hits.end(), [](const SweepAll::Hit& x, const SweepAll::Hit& y) {
            return x.fraction != y.fraction ? x.fraction < y.fraction : x.body->id < y.body->id;
        });
        const btVector3 dir = move / len;
        for (const SweepAll::Hit& h : hits) {
            PhysicsBody& other = *h.body;
            const uint64_t key = PairKey(b, other);
            // Without this, a body sliding along a floor would be stopped by the floor it already
            // rests on.
            if (WasTouching(key)) continue;
            const bool trigger = b.trigger || other.trigger;
            touchingNow.push_back(key);
            sweptEvents.push_back({Ref<Collider>(b.collider), Ref<Collider>(other.collider), FromBt(h.point),
                                   FromBt(h.normal), FromBt(b.velocityBefore - other.velocityBefore), trigger, key});
            if (trigger) continue;
            // A solid body stops where it met the solid, its velocity into the surface gone.
            btTransform stop = after;
            // Stops one centimetre short of the hit but never behind the start: a move of 2 with a
            // hit at 0.25 ends at 0.49.
            float along = std::max(0.0f, h.fraction * len - 0.01f);
            stop.setOrigin(b.before.getOrigin() + dir * along);
            o.setWorldTransform(stop);
            o.setInterpolationWorldTransform(stop);
            btVector3 vel = o.getLinearVelocity();
            const btVector3 n = h.normal.length2() > 0 ? h.normal.normalized() : -dir;
            const float into = vel.dot(n);
            // Only the part heading into the surface is removed: (3, -4, 0) against an upward
            // normal leaves (3, 0, 0), so the body keeps sliding. A velocity already pointing away
            // is untouched.
            if (into < 0) o.setLinearVelocity(vel - n * into);
            world.updateSingleAabb(&o);
            break;
        }
    }

    void CollectManifolds() {
        const int n = dispatcher.getNumManifolds();
        for (int i = 0; i < n; ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            PhysicsBody* a = BodyOf(m->getBody0());
            PhysicsBody* b = BodyOf(m->getBody1());
            if (!a || !b) continue;
            const uint64_t key = PairKey(*a, *b);
            // Once touching, a pair stays so while Bullet keeps any point, so a resting body
            // that lifts by a hair does not enter again.
            const bool was = WasTouching(key);
            int best = -1;
            // A new pair must come within the touch distance, while a known one only has to stay
            // within Bullet's own breaking distance. The loop then picks the deepest point that
            // qualifies.
            float deepest = was ? m->getContactBreakingThreshold() : kTouchDistance;
            for (int k = 0; k < m->getNumContacts(); ++k) {
                float d = m->getContactPoint(k).getDistance();
                if (d <= deepest) {
                    deepest = d;
                    best = k;
                }
            }
            if (best < 0) continue;
            // Recorded on every step to renew the pair's grace; the event below is made only when
            // the pair is new.
            touchingNow.push_back(key);
            if (was) continue;
            const btManifoldPoint& p = m->getContactPoint(best);
            // The velocities from before the step are used because the solver has already changed
            // the current ones by now.
            events.push_back({Ref<Collider>(a->collider), Ref<Collider>(b->collider), FromBt(p.getPositionWorldOnB()),
                              FromBt(p.m_normalWorldOnB), FromBt(a->velocityBefore - b->velocityBefore),
                              a->trigger || b->trigger, key});
        }
    }

    // Call only after Live, as both bodies are dereferenced. A trigger needs a Rigidbody or a
    // mover on at least one side, while a solid contact needs a dynamic body, so a kinematic body
    // against a mover reports nothing unless one is a trigger.
    static bool Reportable(const Event& e) {
        const PhysicsBody& a = *e.a->body();
        const PhysicsBody& b = *e.b->body();
        if (e.trigger) return a.rigidbody || b.rigidbody || a.controller || b.controller;
        return a.isDynamic() || b.isDynamic();
    }

    static void Deliver(Collider& self, Collider& other, const Event& e, bool selfIsA) {
        GameObject& go = self.gameObject();
        const auto& comps = go.components();
        if (e.trigger) {
            // The size is read again on each pass and no iterator is held, since a callback may
            // add components to this object. The enabled check also comes just before each call,
            // because an earlier callback may have switched this one off.
            for (size_t i = 0; i < comps.size(); ++i) {
                auto* beh = dynamic_cast<Behaviour*>(comps[i].get());
                if (beh && (beh->callbacks() & kCallTriggerEnter) && beh->isActiveAndEnabled()) beh->OnTriggerEnter(other);
            }
            return;
        }
        Collision c;
        c.collider = &other;
        c.gameObject = &other.gameObject();
        c.rigidbody = other.attachedRigidbody();
        c.point = e.point;
        // The event is stored as seen from a, so b receives both vectors reversed and each side
        // gets a normal pointing towards itself.
        c.normal = selfIsA ? e.normal : -e.normal;
        c.relativeVelocity = selfIsA ? e.relativeVelocity : -e.relativeVelocity;
        for (size_t i = 0; i < comps.size(); ++i) {
            auto* beh = dynamic_cast<Behaviour*>(comps[i].get());
            if (beh && (beh->callbacks() & kCallCollisionEnter) && beh->isActiveAndEnabled()) beh->OnCollisionEnter(c);
        }
    }

    static bool Live(const Event& e) {
        Collider* a = e.a.Get();
        Collider* b = e.b.Get();
        return a && b && a->inWorld() && b->inWorld();
    }

    void DeliverAll(std::vector<Event>& list) {
        // Index loop and copies: callbacks may start new objects or switch these off.
        for (size_t i = 0; i < list.size(); ++i) {
            const Event e = list[i];
            if (!Live(e) || !Reportable(e)) continue;
            Deliver(*e.a, *e.b, e, true);
            // Checked again because the callbacks on the first side may have destroyed or switched
            // off either collider.
            if (Live(e)) Deliver(*e.b, *e.a, e, false);
        }
        list.clear();
    }
};

PhysicsWorld::PhysicsWorld(Scene& scene) : impl_(std::make_unique<Impl>(scene)) {
    impl_->probe.setCollisionShape(&impl_->probeShape);
}

// The bodies belong to colliders that may outlive this world, so they are taken out of Bullet
// while it still exists. Clearing the pointers makes a later Remove or Detach return at once.
PhysicsWorld::~PhysicsWorld() {
    for (PhysicsBody* b : impl_->bodies) {
        impl_->world.removeRigidBody(b->object.get());
        b->collider->body_ = nullptr;
        if (b->rigidbody) b->rigidbody->body_ = nullptr;
        b->rigidbody = nullptr;
    }
}

Vector3 PhysicsWorld::gravity() const { return FromBt(impl_->world.getGravity()); }

void PhysicsWorld::SetGravity(Vector3 g) {
    if (!Finite(g)) return;
    impl_->world.setGravity(ToBt(g));
    // Done by hand because Bullet passes a new gravity only to bodies that are awake. Sleeping
    // ones are woken so that they respond to it.
    for (auto& b : impl_->bodies)
        if (b->group == kGroupDynamic) {
            impl_->ApplyGravity(*b);
            b->object->activate(true);
        }
}

size_t PhysicsWorld::bodyCount() const { return impl_->bodies.size(); }
btDiscreteDynamicsWorld& PhysicsWorld::bullet() { return impl_->world; }
void PhysicsWorld::SyncTransforms() { impl_->SyncPoses(); }

// Puts a collider into the world, creating its body the first time and reusing it afterwards. A
// reused body keeps its shape unless the dimensions or the scale changed while it was out.
void PhysicsWorld::Add(Collider& c) {
    if (c.body_) return;
    Impl& w = *impl_;
    if (!c.storage_) {
        c.storage_ = std::make_unique<PhysicsBody>();
        PhysicsBody& fresh = *c.storage_;
        fresh.collider = &c;
        fresh.controller = dynamic_cast<CharacterController*>(&c);
        fresh.object = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0.0f, nullptr, nullptr));
        fresh.object->setUserPointer(&fresh);
        w.BuildShape(fresh);
    } else if (std::memcmp(c.storage_->dims.data(), c.Dimensions().data(), sizeof(c.storage_->dims)) != 0 ||
               (!c.storage_->controller && !SameVector(c.transform().lossyScale(), c.storage_->scale))) {
        w.BuildShape(*c.storage_);
    }
    PhysicsBody& b = *c.storage_;
    // A new identity: pairs it was in before it went away are new contacts now.
    b.id = w.nextId++;
    b.rigidbody = nullptr;
    b.object->clearForces();
    w.Place(b);
    b.syncedVersion = c.transform().worldVersion();
    // A Rigidbody moves a single collider: if it already has a body, this collider joins as
    // static. The link must be made before Insert, which reads it to choose the role.
    if (!b.controller && !dynamic_cast<MeshCollider*>(&c))
        if (Rigidbody* rb = c.GetComponent<Rigidbody>(); rb && rb->isActiveAndEnabled() && !rb->body_) {
            b.rigidbody = rb;
            rb->body_ = &b;
        }
    w.Insert(b);
    b.index = w.bodies.size();
    c.body_ = &b;
    w.fresh.push_back(&b);
    w.bodies.push_back(&b);
}

// The collider keeps its storage, so only the links are cut here and a later Add can reuse the
// body.
void PhysicsWorld::Remove(Collider& c) {
    if (!c.body_) return;
    Impl& w = *impl_;
    PhysicsBody& b = *c.body_;
    if (Rigidbody* rb = b.rigidbody) {
        // Read before the link is cut, so that the next Insert can start the body at the same
        // speed.
        rb->velocity_ = rb->isKinematic() ? Vector3{0.0f} : FromBt(b.object->getLinearVelocity());
        rb->body_ = nullptr;
        b.rigidbody = nullptr;
    }
    w.world.removeRigidBody(b.object.get());
    // Otherwise SyncPoses would go on working on a body that has left the world.
    std::erase(w.fresh, &b);
    c.body_ = nullptr;
    const size_t i = b.index;
    // The last body fills the gap and takes over its index: removing index 1 of 4 moves body 3 to
    // place 1. The list order is therefore not stable, and results that need a fixed order are
    // sorted by id or key.
    if (i + 1 != w.bodies.size()) {
        std::swap(w.bodies[i], w.bodies.back());
        w.bodies[i]->index = i;
    }
    w.bodies.pop_back();
}

// Takes the first collider on the object that is in the world and free, passing over movers and
// meshes. With none to be found the Rigidbody stays without a body, and a collider added later
// picks it up in Add.
void PhysicsWorld::Attach(Rigidbody& rb) {
    if (rb.body_) return;
    for (const auto& comp : rb.gameObject().components()) {
        auto* c = dynamic_cast<Collider*>(comp.get());
        if (!c || !c->body_ || c->body_->rigidbody || c->body_->controller || dynamic_cast<MeshCollider*>(c)) continue;
        PhysicsBody& b = *c->body_;
        // Pending pose and shape changes come in first, so the body starts from where its
        // transform is now.
        impl_->Sync(b);
        b.rigidbody = &rb;
        rb.body_ = &b;
        impl_->Reinsert(b);
        return;
    }
}

void PhysicsWorld::Detach(Rigidbody& rb) {
    if (!rb.body_) return;
    PhysicsBody& b = *rb.body_;
    // Both velocities are saved before the link goes, because Reinsert makes the body static and
    // zeroes them in Bullet.
    rb.velocity_ = rb.isKinematic() ? Vector3{0.0f} : FromBt(b.object->getLinearVelocity());
    rb.angularVelocity_ = rb.isKinematic() ? Vector3{0.0f} : FromBt(b.object->getAngularVelocity()) * kRad2Deg;
    b.rigidbody = nullptr;
    rb.body_ = nullptr;
    impl_->Reinsert(b);
}

void PhysicsWorld::ApplyKinematic(Rigidbody& rb) {
    if (!rb.body_) return;
    PhysicsBody& b = *rb.body_;
    impl_->Sync(b);
    if (rb.isKinematic()) {
        rb.velocity_ = Vector3{0.0f};
        rb.angularVelocity_ = Vector3{0.0f};
    }
    // Insert reads isKinematic again and moves the body to the matching group.
    impl_->Reinsert(b);
}

void PhysicsWorld::FixedStep(float dt) {
    Impl& w = *impl_;
    w.SyncAll();
    w.fresh.clear();
    for (auto& bp : w.bodies) {
        PhysicsBody& b = *bp;
        if (!b.rigidbody) continue;
        // Taken from kinematic bodies as well, where it is then dropped, so pushes do not pile up
        // and all arrive when the body turns dynamic.
        const Vector3 dv = b.rigidbody->TakePendingVelocityChange();
        if (b.group != kGroupDynamic) continue;
        if (dv != Vector3{0.0f}) {
            b.object->setLinearVelocity(b.object->getLinearVelocity() + ToBt(dv));
            b.object->activate(true);
        }
        // Sweep needs the pose from before the simulation, and events need the velocity. Both are
        // read after the pending change, so a fresh push counts in the reported impact.
        b.before = b.object->getWorldTransform();
        b.velocityBefore = b.object->getLinearVelocity();
    }

    // With zero substeps Bullet advances by exactly dt in one go instead of collecting time and
    // stepping at its own rate.
    w.world.stepSimulation(dt, 0);

    w.touchingNow.clear();
    for (auto& bp : w.bodies)
        if (bp->group == kGroupDynamic && bp->object->isActive()) w.Sweep(*bp);
    w.CollectManifolds();

    // Poses back to the transforms; the write is ours, so it is not taken for a teleport.
    for (auto& bp : w.bodies) {
        PhysicsBody& b = *bp;
        if (b.group != kGroupDynamic || !b.object->isActive()) continue;
        const btTransform& pose = b.object->getWorldTransform();
        const Quaternion r = FromBt(pose.getRotation());
        Transform& t = b.collider->transform();
        // Undoes what Place does: a body at height 3 with an unrotated offset of 1 puts the object
        // at height 2.
        t.SetPositionAndRotation(FromBt(pose.getOrigin()) - r * b.offset, r);
        b.syncedVersion = t.worldVersion();
    }

    ++w.stepIndex;
    // Must come after the sweep and the manifolds have been compared with the old list; any
    // earlier and each new pair would look like an old one and never enter.
    w.UpdateTouching();

    // Swept hits first (already in path order), then the rest by pair.
    std::sort(w.events.begin(), w.events.end(), [](const Impl::Event& x, const Impl::Event& y) { return x.key < y.key; });
    // When both the sweep and the manifolds found a pair, the swept event is kept, so the callback
    // runs once and has the point where the path first met the other body.
    std::erase_if(w.events, [&](const Impl::Event& e) {
        return std::any_of(w.sweptEvents.begin(), w.sweptEvents.end(), [&](const Impl::Event& s) { return s.key == e.key; });
    });
    // Callbacks run last, when the loops over bodies are done and the transforms are written, so
    // they may add or remove colliders and they see the finished step.
    w.DeliverAll(w.sweptEvents);
    w.DeliverAll(w.events);
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                           QueryTriggerInteraction triggers) {
    const float len = glm::length(direction);
    // An infinite maxDistance is accepted and cut to the longest ray below, but NaN is refused. On
    // a miss or bad input, hit is left as it was.
    if (!Finite(origin) || !std::isfinite(len) || len < 1e-8f || std::isnan(maxDistance) || maxDistance < 0.0f)
        return false;
    impl_->SyncPoses();
    const float reach = std::min(maxDistance, kLongestRay);
    const Vector3 dir = direction / len;
    const btVector3 from = ToBt(origin), to = ToBt(origin + dir * reach);
    RayFilter cb(from, to, layerMask, triggers);
    cb.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    impl_->world.rayTest(from, to, cb);
    if (!cb.hasHit()) return false;
    PhysicsBody* b = BodyOf(cb.m_collisionObject);
    if (!b) return false;
    hit.point = FromBt(cb.m_hitPointWorld);
    hit.normal = glm::normalize(FromBt(cb.m_hitNormalWorld));
    // The direction has unit length, so the fraction scales straight to world distance: 0.25 of a
    // reach of 40 is 10.
    hit.distance = cb.m_closestHitFraction * reach;
    hit.collider = b->collider;
    hit.gameObject = &b->collider->gameObject();
    hit.rigidbody = b->rigidbody;
    return true;
}

int PhysicsWorld::OverlapSphere(Vector3 center, float radius, std::vector<Collider*>& results, uint32_t layerMask,
                                QueryTriggerInteraction triggers) {
    results.clear();
    if (!Finite(center) || !std::isfinite(radius) || radius < 0.0f) return 0;
    Impl& w = *impl_;
    w.SyncPoses();
    // A radius of zero is allowed and acts as a tiny sphere, in effect a point test.
    w.probeShape.setUnscaledRadius(std::max(radius, 1e-4f));
    btTransform pose;
    pose.setIdentity();
    pose.setOrigin(ToBt(center));
    w.probe.setWorldTransform(pose);
    w.found.clear();
    OverlapFilter cb;
    cb.mask = layerMask;
    cb.triggers = triggers;
    cb.probe = &w.probe;
    cb.found = &w.found;
    w.world.contactTest(&w.probe, cb);
    // Sorting by id puts repeats side by side for unique and gives callers registration order,
    // whatever order Bullet found them in.
    std::sort(w.found.begin(), w.found.end(), [](PhysicsBody* x, PhysicsBody* y) { return x->id < y->id; });
    w.found.erase(std::unique(w.found.begin(), w.found.end()), w.found.end());
    for (PhysicsBody* b : w.found) results.push_back(b->collider);
    return static_cast<int>(results.size());
}

void PhysicsWorld::CollectDebugLines(std::vector<DebugLine>& out) {
    impl_->SyncAll();
    LineCollector drawer;
    drawer.out = &out;
    impl_->world.setDebugDrawer(&drawer);
    impl_->world.debugDrawWorld();
    // The drawer is a local, so Bullet must let go of it before this returns.
    impl_->world.setDebugDrawer(nullptr);
}

PhysicsWorld& Component::Physics() const { return scene().Service<PhysicsWorld>(); }

void InstallPhysics(Engine& engine) {
    engine.AddSceneSetup([](Scene& scene) { scene.AddService<PhysicsWorld>(scene); });
}

}  // namespace eng
