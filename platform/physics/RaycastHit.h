#pragma once
// The first thing a ray met. Pointers are valid until the end of the current call.
#include "platform/core/GameObject.h"

namespace eng {

class Collider;
class Rigidbody;

struct RaycastHit {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Rigidbody* rigidbody = nullptr;
};

}  // namespace eng
