#pragma once
// A small Verlet sheet (a cape, a scarf) hanging from the object it sits on, which is usually
// a child of a bone: its top row is pinned to that object and follows it exactly, the rest
// swings under gravity, keeps its cell lengths, and is pushed out of the listed colliders.
//
// The sheet is laid out in the object's local space: `columns` x `rows` particles (at least
// 2 x 2; fewer are raised to that) across `width` along local X, hanging `length` down local -Y
// from the pinned top row. It is laid out afresh each time the cloth becomes enabled and
// active, and when its anchor jumps farther than 1.5 sheet sizes in one frame (a teleport),
// so a cloth that was off for a while (a bot's) does not snap from a stale place. While
// disabled it does not move at all.
//
// The sheet's size may be set at any time (a change lays the sheet out afresh at the next
// step); so may the collider lists. Particle positions and the triangle list are kept for
// whoever draws the sheet (double-sided: the sheet has no inside).
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace eng {

class ClothCapsuleCollider;
class ClothSphereCollider;

struct ClothSpherePair {
    Ref<ClothSphereCollider> first;
    Ref<ClothSphereCollider> second;
};

class Cloth final : public Behaviour {
public:
    int columns = 5;
    int rows = 6;
    float width = 0.5f;
    float length = 0.7f;
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    // Share of the velocity lost per simulation step.
    float damping = 0.03f;
    // Constraint passes per simulation step.
    int iterations = 4;
    // Kept clear of collider surfaces, so the drawn sheet does not touch them.
    float thickness = 0.01f;

    std::vector<Ref<ClothCapsuleCollider>> capsuleColliders;
    std::vector<ClothSpherePair> sphereColliders;

    // Particle positions, world space, row by row from the pinned top row.
    const std::vector<Vector3>& positions() const { return positions_; }
    // The same positions in this object's local space, for a mesh drawn with its transform.
    const std::vector<Vector3>& vertices() const { return vertices_; }
    // Goes up whenever vertices() change, so a drawn mesh is rebuilt only then.
    uint64_t version() const { return version_; }
    // Three indices into positions() per triangle, two triangles per cell.
    const std::vector<uint32_t>& triangles() const { return triangles_; }
    // Rest distance between neighbours across and down.
    float spacingX() const { return spacingX_; }
    float spacingY() const { return spacingY_; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // AnimationSystem side: one frame of `dt` scaled seconds, split into short steps.
    void Step(float dt);

private:
    struct Link {
        uint32_t a, b;
        float rest;
    };
    // A collider as this frame sees it: a tube from a to b whose radius runs from ra to rb
    // (a capsule has ra == rb), grown by the cloth's thickness.
    struct Tube {
        Vector3 a, b;
        float ra, rb;
    };
    void Build();
    bool LayoutChanged() const;
    void LayOut();
    void Substep(float h);
    void Pin();
    void GatherColliders();
    void Collide();
    Vector3 RestLocal(int column, int row) const;

    std::vector<Vector3> positions_;
    std::vector<Vector3> previous_;
    std::vector<Vector3> vertices_;
    uint64_t version_ = 0;
    std::vector<uint32_t> triangles_;
    std::vector<Link> links_;
    std::vector<Tube> tubes_;
    float spacingX_ = 0.0f;
    float spacingY_ = 0.0f;
    bool built_ = false;
    int builtColumns_ = 0;
    int builtRows_ = 0;
    float builtWidth_ = 0.0f;
    float builtLength_ = 0.0f;
};

}  // namespace eng
