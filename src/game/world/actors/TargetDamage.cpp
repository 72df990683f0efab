/*
 * Keeps the hit points of a shootable target and ends it when they run out. ApplyDamage() packs
 * its arguments into a hit for takeHit(), which hands a killing hit on to die().
 */
#include "game/world/actors/TargetDamage.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"

namespace game {

void TargetDamage::start() {
    auto capsules = gameObject().getComponents<engine::CapsuleCollider>();
    // With fewer than two capsules, headCollider keeps the value it was loaded with.
    if (capsules.size() > 1) headCollider = capsules[1];
}

void TargetDamage::ApplyDamage(float damage, engine::Vec3 attackDir, engine::Vec3 attackerPos,
                               engine::Transform* attacker, bool isPlayer, bool isExplosion,
                               engine::Rigidbody* hitBody, float bodyForce) {
    takeHit(kit::Hit{damage, attackDir, attackerPos, attacker, isPlayer, isExplosion, hitBody, bodyForce});
}

// A dead store ignores every later hit; only the hit that kills runs the died hook.
void TargetDamage::takeHit(const kit::Hit& hit) {
    if (hitPoints <= 0.0f) return;
    const float left = hitPoints - hit.amount;
    if (left > 0.0f) {
        hitPoints = left;
        return;
    }
    // Set before die(), so a listener that hits the target again is turned away by the first test.
    hitPoints = 0.0f;
    die();
}

void TargetDamage::die() {
    engine::GameObject& self = gameObject();
    OnDie.invoke(engine::Ref<engine::GameObject>(&self));
    // The object outlasts its listeners' call by five seconds.
    self.world().destroy(&self, kDestroyDelay);
}

bool TargetDamage::isHeadshot(engine::Collider* hitCollider) {
    if (!hitCollider || !hitCollider->gameObject().compareTag("Head")) return false;
    hitHeadShot = true;
    return true;
}

}  // namespace game
