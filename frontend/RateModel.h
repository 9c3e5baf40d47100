#pragma once
// A widget of the rating prompt that plays the prompt's animated model while it is held.
#include "platform/core/Behaviours.h"

namespace game {

class Rate;

class RateModel : public Behaviour {
public:
    Ref<Rate> TheRate;

    // Bound to the widget's press and release.
    void Touch();
    void StopTouch();
};

}  // namespace game
