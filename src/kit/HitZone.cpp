/*
 * Passes a hit to the linked CharacterHealth after scaling the damage; live tells callers whether
 * that health is present, enabled and above zero.
 */
#include "kit/HitZone.h"

#include "kit/CharacterHealth.h"

namespace kit {

bool HitZone::live() const {
    const CharacterHealth* h = characterHealth.get();
    return h && h->isActiveAndEnabled() && !h->dead();
}

void HitZone::ApplyDamage(float damage, engine::Vec3 attackDir, engine::Vec3 attackerPos,
                          engine::Transform* attacker, bool isPlayer, bool isExplosion) {
    if (CharacterHealth* h = characterHealth.get()) {
        // A multiplier of 2 turns 30 damage into 60; no hit body or force is passed on.
        h->ApplyDamage(damage * damageMultiplier, attackDir, attackerPos, attacker, isPlayer, isExplosion,
                       nullptr, 0.0f);
    }
}

void HitZone::reflect(engine::Reflection<HitZone>& r) {
    r.field("characterHealth", &HitZone::characterHealth)
        .field("damageMultiplier", &HitZone::damageMultiplier);
}

RIDGELINE_COMPONENT(HitZone, "HitZone");

}  // namespace kit
