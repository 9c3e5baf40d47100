#pragma once
// What OnCollisionEnter receives: the other side of the contact and where it began. The
// pointers are valid during the call only; keep a Ref to hold on to them.
#include <string>

#include "platform/core/GameObject.h"

namespace eng {

class Collider;
class Rigidbody;

struct Collision {
    Collider* collider = nullptr;      // the other collider
    GameObject* gameObject = nullptr;  // its object
    Rigidbody* rigidbody = nullptr;    // its body, or null when it is static
    Vector3 point{0.0f};               // first contact point, world space
    Vector3 normal{0.0f};              // contact normal, pointing from the other collider to this one
    Vector3 relativeVelocity{0.0f};    // this body's velocity minus the other's

    const std::string& tag() const { return gameObject->tag; }
};

}  // namespace eng
