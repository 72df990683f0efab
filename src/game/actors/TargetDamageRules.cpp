/*
 * Holds the damage arithmetic, death steps and head lookups as stateless functions; the caller
 * owns the hit points and calls die only when takeDamage returns true.
 */
#include "game/actors/TargetDamageRules.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"

namespace game {

bool TargetDamageRules::takeDamage(float& hitPoints, float damage) {
    if (hitPoints <= 0.0f) return false;
    const float left = hitPoints - damage;
    // From 100, a hit of 40 leaves 60; a second hit of exactly 60 kills and returns true, and a
    // third returns false.
    if (left > 0.0f) {
        hitPoints = left;
        return false;
    }
    hitPoints = 0.0f;
    return true;
}

void TargetDamageRules::die(engine::Component& receiver, const engine::CallList& onDie) {
    engine::GameObject& self = receiver.gameObject();
    // Listeners run before the destruction is scheduled.
    onDie.invoke(engine::Ref<engine::GameObject>(&self));
    self.world().destroy(&self, kDestroyDelay);
}

bool TargetDamageRules::isHeadCollider(const engine::Collider* hitCollider) {
    return hitCollider && hitCollider->gameObject().compareTag("Head");
}

engine::CapsuleCollider* TargetDamageRules::secondCapsule(const engine::Component& receiver) {
    auto capsules = receiver.gameObject().getComponents<engine::CapsuleCollider>();
    return capsules.size() > 1 ? capsules[1] : nullptr;
}

}  // namespace game
