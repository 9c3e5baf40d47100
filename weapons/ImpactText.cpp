/*
 * Lifts and shrinks its object by frame time; at 0.02 seconds, scale 1 becomes 0.98.
 */
#include "weapons/ImpactText.h"

namespace game {

void ImpactText::Update() {
    const float dt = Time().deltaTime();
    Transform& t = transform();
    t.SetPosition(t.position() + t.up() * (5.0f * dt));
    t.SetLocalScale(Lerp(t.localScale(), Vector3{0.0f}, dt));
}

}  // namespace game
