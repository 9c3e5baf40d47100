#pragma once
// What a gameplay source includes to write a behaviour: the object model, time, random,
// routines, maths and the save store. Gameplay lives in namespace game, which sees eng.
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PrefStore.h"

namespace game {
using namespace eng;
}  // namespace game
