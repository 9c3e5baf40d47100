/*
 * Swings up to four joints from one sine of the scene time, moving each arm against the leg on its
 * own side.
 */
#include "content/showcase/FigureWalk.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Mathf.h"

namespace content {

void FigureWalk::Update() {
    // Phase counts in cycles: 0.5 starts half a swing away.
    const float s = std::sin((Time().time() * pace + phase) * 6.2831853f) * swing;
    if (leftArm) leftArm->SetLocalRotation(eng::Euler(s, 0, 0));
    if (rightArm) rightArm->SetLocalRotation(eng::Euler(-s, 0, 0));
    if (leftLeg) leftLeg->SetLocalRotation(eng::Euler(-s, 0, 0));
    if (rightLeg) rightLeg->SetLocalRotation(eng::Euler(s, 0, 0));
}

}  // namespace content
