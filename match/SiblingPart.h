#pragma once
// The parts of a match are behaviours on one object (the one tagged "GameController"). A part
// finds another there the first time it needs it and keeps it.
#include "platform/core/Behaviours.h"

namespace game {

template <class T>
T& SiblingPart(const Component& self, Ref<T>& kept) {
    if (!kept) kept = self.GetComponent<T>();
    return *kept;
}

}  // namespace game
