#pragma once
// A capsule mover for combatants: Move(delta) slides along walls, walks round other movers,
// climbs steps up to stepOffset, walks slopes up to slopeLimit and reports whether it ended
// on ground.
//
// It is also a collider (projectiles hit it; dynamic bodies bounce off it) on its object's
// layer. It moves only through Move or its transform; physics never pushes it. Move may be
// called at any time while it is enabled and its object active; a disabled mover neither
// moves nor blocks anything. The capsule is along the object's Y axis; scale is ignored.
#include "platform/physics/Collider.h"

namespace eng {

class CharacterController : public Collider {
public:
    float height = 2.0f;
    float radius = 0.5f;
    // Gap kept between the capsule and what it touches.
    float skinWidth = 0.08f;
    // Tallest ledge climbed without a slope.
    float stepOffset = 0.3f;
    // Steepest walkable slope in degrees.
    float slopeLimit = 45.0f;

    // Moves by `delta` (world units) with collide-and-slide; updates isGrounded and the
    // transform. Does nothing (returns false) while disabled. Returns true if it touched
    // anything. NaN or infinite components leave it where it is.
    bool Move(Vector3 delta);
    // Ended the last Move standing on walkable ground.
    bool isGrounded() const { return grounded_; }
    // Velocity of the last Move (moved distance over the frame's delta time).
    Vector3 velocity() const { return velocity_; }

    Bounds LocalBounds() const override;
    std::unique_ptr<PhysicsShape> MakeShape(Vector3 scale) const override;
    std::array<float, 4> Dimensions() const override { return {height, radius, 0.0f, 0.0f}; }

private:
    bool grounded_ = false;
    Vector3 velocity_{0.0f};
};

}  // namespace eng
