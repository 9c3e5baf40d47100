#pragma once
// The physics world of one scene, on Bullet: bodies, contacts and queries.
//
// Each fixed step (after FixedUpdate) the world takes in transforms that gameplay moved
// (teleports), applies the forces given since the last step, steps 0.02 s, sweeps fast
// bodies along their path (so a projectile never passes through a thin wall or a mover
// without a contact), writes dynamic poses back to their transforms, and delivers the
// contacts that began: OnTriggerEnter when either collider is a trigger and either side has
// a Rigidbody or is a CharacterController; OnCollisionEnter when neither is a trigger and a
// dynamic body takes part. Events go to both objects' live behaviours, in a stable order
// (swept hits in order along the path first, then the others in registration order of the
// pair); an event whose collider was switched off by an earlier callback is not delivered.
//
// Queries may be called at any time from the frame thread and see the world as of the last
// step plus every transform written since (queries take in teleports first).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "platform/core/DebugLine.h"
#include "platform/core/Services.h"
#include "platform/physics/RaycastHit.h"

class btDiscreteDynamicsWorld;

namespace eng {

class Collider;
class Rigidbody;
class CharacterController;
class Engine;
class Scene;
struct PhysicsBody;

enum class QueryTriggerInteraction { Ignore, Collide };

inline constexpr uint32_t kAllLayers = 0xffffffffu;
inline constexpr uint32_t LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

class PhysicsWorld : public SceneService {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;

    Vector3 gravity() const;
    void SetGravity(Vector3 g);

    void FixedStep(float dt) override;

    // The first collider on a layer in `layerMask` met by the ray within `maxDistance`
    // (an infinite distance is allowed). A zero or non-finite direction, or a negative
    // distance, hits nothing. Triggers are skipped unless asked for.
    [[nodiscard]] bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                 float maxDistance = std::numeric_limits<float>::infinity(), uint32_t layerMask = kAllLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    // Fills `results` (cleared first; it keeps its capacity) with every collider on a layer in
    // `layerMask` that overlaps the sphere, each once, in registration order. Returns the count.
    // A negative or non-finite radius finds nothing.
    int OverlapSphere(Vector3 center, float radius, std::vector<Collider*>& results, uint32_t layerMask = kAllLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

    // Wireframes of every collider in the world, appended to `out`.
    void CollectDebugLines(std::vector<DebugLine>& out);
    size_t bodyCount() const;

    // Component side (Collider, Rigidbody, CharacterController call these).
    void Add(Collider& c);
    void Remove(Collider& c);
    void Attach(Rigidbody& rb);
    void Detach(Rigidbody& rb);
    void ApplyKinematic(Rigidbody& rb);
    // Takes in every transform that gameplay wrote since the last step (queries do this).
    void SyncTransforms();
    // The Bullet world, for the mover's sweeps.
    btDiscreteDynamicsWorld& bullet();

    // A static collider whose top is a level plane at world height `height` wherever
    // `inside(xz, margin)` says the circle of `margin` around xz lies on that top, with
    // nothing of the collider above the plane there. Movers over it treat it as the plane
    // instead of sweeping its triangles (the island's ground: most of every move).
    struct FlatGround {
        Ref<Collider> collider;
        float height = 0.0f;
        std::function<bool(Vector2 xz, float margin)> inside;
    };
    void SetFlatGround(FlatGround ground) { flatGround_ = std::move(ground); }
    const FlatGround& flatGround() const { return flatGround_; }

private:
    FlatGround flatGround_;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Gives every scene of `engine` a PhysicsWorld.
void InstallPhysics(Engine& engine);

}  // namespace eng
