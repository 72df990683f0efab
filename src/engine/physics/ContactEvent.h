#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}

namespace engine::detail {

// A trigger entry or exit, or a collision entry, between colliders a and b.
struct ContactEvent {
    enum class Kind { TriggerEnter, TriggerExit, CollisionEnter };
    Kind kind = Kind::TriggerEnter;
    Ref<Collider> a;
    Ref<Collider> b;
    // Collision entries, seen from a: the normal points from b towards a; b's velocity relative to a.
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    Vec3 relativeVelocity{0.0f};
};

// Calls the contact callbacks of every component on each collider's object and, when the collider
// moves with a body on another object, on the body's object too; disabled components as well.
void deliver(const ContactEvent& event);

}  // namespace engine::detail
