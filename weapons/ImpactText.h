#pragma once
// The floating damage number: it rises 5 units a second along its own up direction and
// shrinks toward nothing by the frame time's fraction of what is left, every frame it is on.
#include "platform/core/Behaviours.h"

namespace game {

class ImpactText : public Behaviour {
public:
    void Update() override;
};

}  // namespace game
