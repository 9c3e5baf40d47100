/*
 * Passes the foot-step event to the Models component above this one, looked up once at start.
 */
#include "presentation/Model.h"

#include "presentation/Models.h"

namespace game {

void Model::Start() { TheMod = gameObject().GetComponentInParent<Models>(true); }

void Model::FootStep() {
    if (TheMod) TheMod->PlayFootStepSound();
}

}  // namespace game
