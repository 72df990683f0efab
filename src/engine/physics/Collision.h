#pragma once

#include "engine/core/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// What a collision entry tells the receiving side about the other side.
struct Collision {
    Collider* collider = nullptr;      // the other collider
    GameObject* gameObject = nullptr;  // the other collider's object
    Rigidbody* rigidbody = nullptr;    // the other side's body, if any
    Vec3 point{0.0f};
    // Points from the other collider towards the receiving one.
    Vec3 normal{0.0f};
    // Velocity of the other side relative to the receiving side, just before they met.
    Vec3 relativeVelocity{0.0f};
};

}  // namespace engine
