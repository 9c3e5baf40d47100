/*
 * Sets its object's position afresh from the scene time each update.
 */
#include "content/showcase/Orbiter.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"

namespace content {

void Orbiter::Update() {
    // At speed 90 a circle takes 4 seconds, with two bobs.
    const float a = Time().time() * speed * eng::kDeg2Rad;
    transform().SetPosition(center + eng::Vector3{std::cos(a) * radius, std::sin(a * 2.0f) * bob, std::sin(a) * radius});
}

}  // namespace content
