/*
 * Receives damage for a human character, keeping the hit points, head flag and died hook here
 * while the shared rules decide when it dies.
 */
#include "game/actors/TovanCharacterDamage.h"

#include "engine/physics/CapsuleCollider.h"
#include "game/actors/TargetDamageRules.h"

namespace game {

void TovanCharacterDamage::start() {
    // A lone capsule is not taken for the head; headCollider then stays as it was.
    if (auto* second = TargetDamageRules::secondCapsule(*this)) headCollider = second;
}

void TovanCharacterDamage::ApplyDamage(float damage, engine::Vec3, engine::Vec3, engine::Transform*, bool,
                                       bool, engine::Rigidbody*, float) {
    if (TargetDamageRules::takeDamage(hitPoints, damage)) TargetDamageRules::die(*this, OnDie);
}

bool TovanCharacterDamage::isHeadshot(engine::Collider* hitCollider) {
    if (!TargetDamageRules::isHeadCollider(hitCollider)) return false;
    // Asking also records: a later body hit returns false but leaves this flag true.
    hitHeadShot = true;
    return true;
}

void TovanCharacterDamage::reflect(engine::Reflection<TovanCharacterDamage>& r) {
    r.field("OnDie", &TovanCharacterDamage::OnDie)
        .field("hitHeadShot", &TovanCharacterDamage::hitHeadShot)
        .field("headCollider", &TovanCharacterDamage::headCollider)
        .field("hitPoints", &TovanCharacterDamage::hitPoints);
}

RIDGELINE_COMPONENT(TovanCharacterDamage, "TovanCharacterDamage");

}  // namespace game
