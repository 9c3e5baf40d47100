#pragma once
// Shorthands for building UI trees in code: every UI object needs a RectTransform beside its
// Transform, and a screen canvas usually wants the standard scaler.
#include <string>

#include "platform/core/MathTypes.h"

namespace eng {

class Canvas;
class GameObject;
class Scene;
class Transform;

// A new object with a RectTransform, under `parent` (a UI object) or at the root.
GameObject& CreateUiObject(Scene& scene, std::string name, Transform* parent = nullptr);

// A screen-space overlay canvas scaled from 1920 x 1080, matching width and height halfway.
Canvas& CreateScreenCanvas(Scene& scene, std::string name, int sortingOrder = 0);

// A world-space canvas `size` canvas units across, each unit `unitSize` world units.
Canvas& CreateWorldCanvas(Scene& scene, std::string name, Vector2 size, float unitSize, Transform* parent = nullptr);

}  // namespace eng
