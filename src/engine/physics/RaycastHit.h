#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// Whether a query reports trigger colliders. Default: rays and casts do, overlaps do not.
enum class QueryTriggers { Default, Collide, Ignore };

// One hit of a query. Copyable and safe to keep: the handles read as missing once their target is gone.
struct RaycastHit {
    Ref<Collider> collider;
    Ref<GameObject> object;  // the collider's object
    Ref<Rigidbody> body;     // the body the collider moves with, if any
    // The body's transform when there is a body, else the collider's.
    Ref<Transform> transform;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    // From the query origin; for sphere casts, how far the sphere's centre travelled.
    float distance = 0.0f;
};

}  // namespace engine
