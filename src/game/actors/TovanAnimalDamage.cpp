/*
 * Receives damage for an animal by passing its own hit points to the shared rules and running its
 * died hook on the killing hit.
 */
#include "game/actors/TovanAnimalDamage.h"

#include "engine/physics/CapsuleCollider.h"
#include "game/actors/TargetDamageRules.h"

namespace game {

void TovanAnimalDamage::start() {
    // With fewer than two capsules, headCollider keeps the value it already had.
    if (auto* second = TargetDamageRules::secondCapsule(*this)) headCollider = second;
}

void TovanAnimalDamage::ApplyDamage(float damage, engine::Vec3, engine::Vec3, engine::Transform*, bool, bool,
                                    engine::Rigidbody*, float) {
    if (TargetDamageRules::takeDamage(hitPoints, damage)) TargetDamageRules::die(*this, OnDie);
}

bool TovanAnimalDamage::isHeadshot(engine::Collider* hitCollider) {
    if (!TargetDamageRules::isHeadCollider(hitCollider)) return false;
    // The flag is set on a head hit and stays set, since a miss returns earlier without clearing
    // it.
    hitHeadShot = true;
    return true;
}

void TovanAnimalDamage::reflect(engine::Reflection<TovanAnimalDamage>& r) {
    r.field("OnDie", &TovanAnimalDamage::OnDie)
        .field("hitHeadShot", &TovanAnimalDamage::hitHeadShot)
        .field("headCollider", &TovanAnimalDamage::headCollider)
        .field("hitPoints", &TovanAnimalDamage::hitPoints);
}

RIDGELINE_COMPONENT(TovanAnimalDamage, "TovanAnimalDamage");

}  // namespace game
