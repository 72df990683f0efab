#pragma once

#include "engine/core/CallList.h"

namespace engine {
class CapsuleCollider;
class Collider;
class Component;
}  // namespace engine

namespace game {

// What the animal and character receivers share: one hit-point store that dies exactly once, the
// head test by tag, and the cached second capsule.
class TargetDamageRules {
public:
    static constexpr float kDestroyDelay = 5.0f;

    // Lowers `hitPoints`; true only for the hit that kills. A dead store ignores every later hit.
    static bool takeDamage(float& hitPoints, float damage);
    // Runs the died hook with the receiver's object and schedules that object's destruction.
    static void die(engine::Component& receiver, const engine::CallList& onDie);
    // The tag as it is now: the weapon retags a head collider it has hit.
    static bool isHeadCollider(const engine::Collider* hitCollider);
    // The second capsule on the receiver's own object, when it has more than one.
    static engine::CapsuleCollider* secondCapsule(const engine::Component& receiver);
};

}  // namespace game
