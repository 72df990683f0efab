/*
 * Stands in for a character's health on one body part. Hits are scaled and passed to the linked
 * CharacterHealth, which makes the decision about death, so the zone holds no damage state of its
 * own.
 */
#include "kit/HitZone.h"

#include "kit/CharacterHealth.h"

namespace kit {

bool HitZone::live() const {
    const CharacterHealth* h = characterHealth.get();
    // A disabled health component counts as not live, even with hit points left.
    return h && h->isActiveAndEnabled() && !h->dead();
}

void HitZone::ApplyDamage(float damage, engine::Vec3 attackDir, engine::Vec3 attackerPos,
                          engine::Transform* attacker, bool isPlayer, bool isExplosion) {
    takeHit(Hit{damage, attackDir, attackerPos, attacker, isPlayer, isExplosion});
}

// The zone's own body and push stay with the zone: the health takes the scaled amount alone.
void HitZone::takeHit(const Hit& hit) {
    if (CharacterHealth* h = characterHealth.get()) {
        // With a multiplier of 2.5, a hit of 20 costs the character 50. No check for death is
        // needed here, as the health ignores hits once dead.
        h->takeHit(Hit{hit.amount * damageMultiplier, hit.direction, hit.attackerPosition, hit.attacker,
                       hit.isPlayer, hit.isExplosion});
    }
}

DamageReceiver& HitZone::wholeBody() {
    // Zones of the same character return the same receiver, so a caller can tell that two struck
    // parts are one target. An unlinked zone answers for itself.
    if (CharacterHealth* h = characterHealth.get()) return *h;
    return *this;
}

void HitZone::reflect(engine::Reflection<HitZone>& r) {
    r.field("characterHealth", &HitZone::characterHealth)
        .field("damageMultiplier", &HitZone::damageMultiplier);
}

RIDGELINE_COMPONENT(HitZone, "HitZone");

}  // namespace kit
