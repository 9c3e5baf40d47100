/*
 * Passes press and release on to the rating prompt's animation, and does nothing without a prompt.
 */
#include "frontend/RateModel.h"

#include "frontend/Rate.h"

namespace game {

void RateModel::Touch() {
    if (Rate* r = TheRate.Get()) r->PlayAnim();
}

void RateModel::StopTouch() {
    if (Rate* r = TheRate.Get()) r->StopAnim();
}

}  // namespace game
