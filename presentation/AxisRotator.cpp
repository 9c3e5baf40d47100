/*
 * Scaling the turn by frame time keeps its speed independent of the frame rate.
 */
#include "presentation/AxisRotator.h"

namespace game {

void AxisRotator::Update() { transform().Rotate(Axis * Time().deltaTime() * smooth); }

}  // namespace game
