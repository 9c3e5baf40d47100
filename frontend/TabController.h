#pragma once
// Brings a tab to the front: panels that overlap are drawn in sibling order, so moving one to
// the sibling position tabCount puts it over the ones before it.
#include "platform/core/Behaviours.h"

namespace game {

class TabController : public Behaviour {
public:
    int tabCount = 0;

    void SetTabFront(GameObject& tabObject);
};

}  // namespace game
