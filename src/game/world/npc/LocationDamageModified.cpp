/*
 * Passes a hit on one body part to the health reached through the part's AI reference, then plays
 * a head or body sound if the player dealt it. ApplyDamage packs loose arguments into a hit and
 * goes through takeHit, so both entries share the same checks. The AI and health are looked up
 * again on each call, and without an AI the part counts as neither alive nor fallen. Collision
 * callbacks separately end contact between living and dead parts.
 */
#include "game/world/npc/LocationDamageModified.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "game/base/sound/SoundManager.h"
#include "game/world/npc/AI.h"
#include "kit/CharacterHealth.h"

namespace game {

void LocationDamageModified::onEnable() {
    myTransform = &transform();
}

bool LocationDamageModified::alive() const {
    const AI* ai = AIComponent.get();
    return ai && ai->enabled();
}

// Not the opposite of alive(): this asks the health, while alive() asks whether the AI is enabled.
// Without a health it returns false, so takesHits() stays true and takeHit reaches its debug
// message.
bool LocationDamageModified::fallen() const {
    const AI* ai = AIComponent.get();
    const kit::CharacterHealth* health = ai ? ai->CharacterHealthComponent.get() : nullptr;
    return health && health->dead();
}

void LocationDamageModified::ApplyDamage(float damage, engine::Vec3 attackDir, engine::Vec3 attackerPos,
                                         engine::Transform* attacker, bool isPlayer, bool isExplosion) {
    takeHit(kit::Hit{damage, attackDir, attackerPos, attacker, isPlayer, isExplosion});
}

// Falls back to the part itself when no health can be reached, so the caller still gets a
// receiver.
kit::DamageReceiver& LocationDamageModified::wholeBody() {
    AI* ai = AIComponent.get();
    if (kit::CharacterHealth* health = ai ? ai->CharacterHealthComponent.get() : nullptr) return *health;
    return *this;
}

// The part's own body and push stay with the part: the health takes the blow alone.
void LocationDamageModified::takeHit(const kit::Hit& hit) {
    AI* ai = AIComponent.get();
    kit::CharacterHealth* health = ai ? ai->CharacterHealthComponent.get() : nullptr;
    if (!health) {
        engine::log::debug(
            "<color=red>LocationDamageModified:</color> NPC body part hit without reference to its main AI "
            "script "
            "component, please set reference in inspector.");
        return;
    }
    // Returns ahead of the sound too, so hitting a dead body plays nothing here.
    if (health->dead()) return;
    health->takeHit(kit::Hit{hit.amount, hit.direction, hit.attackerPosition, hit.attacker, hit.isPlayer,
                             hit.isExplosion});
    // Death is not checked again after the blow, so the shot that kills still sounds.
    if (hit.isPlayer)
        SoundManager::PlayFX(isHeadShot ? SoundManager::FX::HeadShot : SoundManager::FX::BodyShot);
}

void LocationDamageModified::onCollisionEnter(const engine::Collision& collision) {
    // The living side does the work. Two living parts go on colliding, and a part that is not
    // alive leaves here.
    if (!alive() || !collision.collider || !collision.gameObject) return;
    const auto* other = collision.gameObject->getComponent<LocationDamageModified>();
    if (!other || other->alive()) return;
    if (auto* own = getComponent<engine::Collider>())
        engine::Physics::ignoreCollision(*collision.collider, *own);
}

void LocationDamageModified::reflect(engine::Reflection<LocationDamageModified>& r) {
    r.field("AIComponent", &LocationDamageModified::AIComponent)
        .field("isHeadShot", &LocationDamageModified::isHeadShot)
        .field("myTransform", &LocationDamageModified::myTransform);
}

RIDGELINE_COMPONENT(LocationDamageModified, "LocationDamageModified");

}  // namespace game
