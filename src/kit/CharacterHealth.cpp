/*
 * Turns hits into lost health and runs the death sequence once. Damage enters through takeHit,
 * which informs the brain, subtracts the amount and hands over to die when nothing is left. The
 * hit points double as the death flag, so both the guard against further hits and the order inside
 * die rest on them.
 */
#include "kit/CharacterHealth.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "kit/NpcBrain.h"

namespace kit {

void CharacterHealth::awake() {
    // Reads the value set on the component, so a character given 250 points reports 250 as its
    // start, not the default 100.
    initialHitPoints_ = hitPoints;
}

void CharacterHealth::ApplyDamage(float damage, engine::Vec3 attackDir, engine::Vec3 attackerPos,
                                  engine::Transform* attacker, bool isPlayer, bool isExplosion,
                                  engine::Rigidbody* hitBody, float bodyForce) {
    takeHit(Hit{damage, attackDir, attackerPos, attacker, isPlayer, isExplosion, hitBody, bodyForce});
}

void CharacterHealth::takeHit(const Hit& hit) {
    if (dead()) return;
    if (NpcBrain* brain = getComponent<NpcBrain>()) {
        // Reported before the subtraction: a 30-point hit on a full 100 tells the brain 100, and
        // 70 remain afterwards.
        brain->onHit(NpcHitReport{hit.attacker, hit.attackerPosition, hit.isPlayer, hit.isExplosion,
                                  hitPoints, initialHitPoints_});
    }
    hitPoints -= hit.amount;
    if (hitPoints <= 0.0f) die();
}

void CharacterHealth::die() {
    // Overkill is cut to zero, so 10 points minus 30 ends at 0 rather than -20. The character
    // already counts as dead while the hooks below run, and a hit they cause is ignored.
    hitPoints = 0.0f;
    onDie.invoke(engine::Ref<engine::GameObject>(&gameObject()));
    if (NpcBrain* brain = getComponent<NpcBrain>()) brain->onDeath();
    fall();
    if (gameObject().layer() != kUncountedLayer) OnCharacterDied.raise();
}

void CharacterHealth::fall() {
    const auto bodies = gameObject().getComponentsInChildren<engine::Rigidbody>();
    // A single body is not taken for a ragdoll and falls through to the death clip.
    if (bodies.size() > 1) {
        for (engine::Rigidbody* body : bodies) {
            body->useGravity = true;
            body->setKinematic(false);
            body->wakeUp();
        }
        return;
    }
    if (deathAnim.empty()) return;
    if (auto* anim = gameObject().getComponentInChildren<engine::Animation>()) {
        anim->stop();
        // Set before play so that the clip holds its last frame and the character stays down.
        if (engine::AnimationState* s = anim->state(deathAnim)) s->wrapMode = engine::WrapMode::ClampForever;
        anim->play(deathAnim);
    }
}

void CharacterHealth::reflect(engine::Reflection<CharacterHealth>& r) {
    r.field("hitPoints", &CharacterHealth::hitPoints)
        .field("onDie", &CharacterHealth::onDie)
        .field("deathAnim", &CharacterHealth::deathAnim);
}

RIDGELINE_COMPONENT(CharacterHealth, "CharacterHealth");

}  // namespace kit
