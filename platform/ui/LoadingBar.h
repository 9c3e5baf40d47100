#pragma once
// A scene loaded in the background behind a loading bar, as the menu's PLAY and the match's
// restart do it: `panel` shown, `bar` following the load's progress, the new scene held at 0.9
// of the bar and then let in. Start it on the behaviour whose scene is being left; it ends with
// that scene. An unknown build index loads nothing and the routine ends at once.
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace eng {

class Engine;
class GameObject;
class Slider;

Routine LoadBehindBar(Engine& engine, int buildIndex, Ref<GameObject> panel, Ref<Slider> bar);

}  // namespace eng
