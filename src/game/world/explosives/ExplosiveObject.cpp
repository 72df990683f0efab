/*
 * Turns damage into a delayed explosion. takeHit() wears down the hit points and starts
 * Detonate(), which waits, shows the effect, plays the sound and has blast() pass the colliders in
 * range to reach() for the sight test, damage and push. DetectDestroyed() then waits for the sound
 * to end and returns the object to its pool or destroys it. detonated prevents a second start,
 * audioPlayed lets the removal go ahead, and objectPoolIndex, zero for an unpooled object, decides
 * which ending applies.
 */
#include "game/world/explosives/ExplosiveObject.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/motion/SplineMover.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/explosives/BlastDamage.h"
#include "game/world/vehicles/Rotate.h"
#include "kit/DecalFader.h"
#include "kit/HitEffects.h"
#include "kit/ObjectPool.h"

#include <algorithm>
#include <optional>

namespace game {

namespace {

constexpr float kRemovalPollSeconds = 0.2f;
constexpr float kLowestPitchShare = 0.75f;
constexpr float kUpwardsModifier = 3.0f;
constexpr float kSmallestBlastDamage = 1.0f;

// Walks up the parents from the object, so the root itself and anything below it count as part of
// it.
bool isPartOf(const engine::GameObject& object, const engine::Transform& root) {
    for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
        if (t == &root) return true;
    }
    return false;
}

void showMeshes(engine::GameObject& object, bool shown) {
    for (auto* renderer : object.getComponentsInChildren<engine::MeshRenderer>(true))
        renderer->setEnabled(shown);
}

// The first thing a ray from the blast centre strikes, looking past the exploding object's own colliders.
std::optional<engine::RaycastHit> firstHitOutside(const engine::Transform& self, const engine::Vec3& from,
                                                  const engine::Vec3& direction, float maxDistance) {
    const auto hits = engine::Physics::raycastAll(
        from, direction, maxDistance, engine::Physics::defaultQueryLayers(), engine::QueryTriggers::Ignore);
    // Takes the first foreign hit in the list, so it relies on raycastAll() giving the nearest hit
    // first.
    for (const auto& hit : hits) {
        const engine::GameObject* struck = hit.object.get();
        if (struck && !isPartOf(*struck, self)) return hit;
    }
    return std::nullopt;
}

}  // namespace

// A bomb is set off in the same frame it is switched on, before this runs: its reset value stays as loaded.
void ExplosiveObject::start() {
    myTransform = &transform();
    if (!detonated) initialHitPoints = hitPoints;
    aSource = getComponent<engine::AudioSource>();
}

void ExplosiveObject::ApplyDamage(float damage) {
    takeHit(kit::Hit{.amount = damage});
}

void ExplosiveObject::takeHit(const kit::Hit& hit) {
    hitPoints -= hit.amount;
    // With 50 hit points, two hits of 30 leave 20 and then -10, which detonates. A third hit
    // during the delay still lowers the number but starts nothing.
    if (hitPoints > 0.0f || detonated) return;
    // Set before the sequence starts, so two explosives in each other's range cannot set each
    // other off again and again.
    detonated = true;
    startSequence("Detonate", Detonate());
}

engine::Sequence ExplosiveObject::Detonate() {
    co_await engine::waitSeconds(damageDelay);
    // Read after the delay, so an object that is still moving explodes where it is now.
    const engine::Vec3 centre = transform().position();
    if (auto* fx = WeaponEffectsComponent.get()) fx->explosion(centre);
    if (getComponent<engine::MeshRenderer>()) wreck();
    if (auto* source = aSource.get()) {
        const float timeScale = world().clock().timeScale();
        // The pitch follows the game's time scale: at 0.5 it falls between 0.375 and 0.5, so the
        // sound drops in slow motion.
        source->setPitch(engine::Random::range(kLowestPitchShare * timeScale, timeScale));
        source->play();
    }
    // Set even without an audio source, because DetectDestroyed() waits for it.
    audioPlayed = true;
    blast(centre);
    if (CarEnemy && OnDetroyAllVehicles.hasListeners()) OnDetroyAllVehicles.raise();
    if (DroneEnemy && OnDroneDestroyed.hasListeners()) OnDroneDestroyed.raise();
    startSequence("DetectDestroyed", DetectDestroyed());
}

// A car stops where it burns and a drone stays in the air until it is removed; anything else vanishes.
void ExplosiveObject::wreck() {
    if (CarEnemy) {
        if (auto* mover = gameObject().getComponentInParent<engine::SplineMover>()) mover->pause(0.0f);
        for (auto* rotor : gameObject().getComponentsInChildren<Rotate>(true)) rotor->StopRotation();
    } else if (!DroneEnemy) {
        showMeshes(gameObject(), false);
    }
}

void ExplosiveObject::blast(const engine::Vec3& centre) {
    // Collected as Refs before any damage is dealt, since a hit may remove an object that comes
    // later in the list; a Ref that has become null is skipped.
    std::vector<engine::Ref<engine::Collider>> inRange;
    for (auto* c : engine::Physics::overlapSphere(centre, radius, blastMask, engine::QueryTriggers::Ignore))
        inRange.emplace_back(c);
    for (const auto& ref : inRange) {
        engine::Collider* collider = ref.get();
        if (collider && &collider->transform() != &transform()) reach(*collider, centre);
    }
    // A pooled object keeps its box enabled, because ResetExplosiveObject() would not switch it
    // back on.
    if (!inRange.empty() && objectPoolIndex == 0) {
        if (auto* box = getComponent<engine::BoxCollider>()) box->setEnabled(false);
    }
}

void ExplosiveObject::reach(engine::Collider& collider, const engine::Vec3& centre) {
    // Distance and sight are measured to the collider's centre, not to its nearest surface.
    const engine::Vec3 target = collider.transform().transformPoint(collider.center);
    const float distance = glm::length(target - centre);
    // A body exactly at the centre has no direction to look in; nothing can stand between.
    std::optional<engine::RaycastHit> sight;
    // Also keeps the division below away from zero. With no ray cast, the body itself counts as
    // seen.
    if (distance > 1e-4f) {
        sight = firstHitOutside(transform(), centre, (target - centre) / distance, 2.0f * radius);
        if (!sight) return;
    }
    engine::GameObject& reached = collider.gameObject();
    hitCollider = reached.getComponent<engine::Collider>();
    // Damage falls off in a straight line: 200 at radius 10 gives 120 at distance 4 and nothing
    // from distance 10 on.
    explosionDamageAmt = explosionDamage * std::clamp(1.0f - distance / radius, 0.0f, 1.0f);
    engine::GameObject* seen = sight ? sight->object.get() : &reached;
    // Too little damage or another object in the way ends it here, so such a body is not pushed
    // either. With 200 damage and radius 10, distance 9.96 gives 0.8 and is dropped.
    if (explosionDamageAmt < kSmallestBlastDamage || seen != &reached) return;

    engine::log::debugf("Collide with this Layer:  {}", reached.layer());
    engine::log::debug(reached.name());
    BlastDamage::apply(reached, *seen, transform(), explosionDamageAmt);
    hitRigidbody = reached.getComponent<engine::Rigidbody>();
    // Forces do not move a kinematic body, so it is left out.
    if (auto* body = hitRigidbody.get(); body && !body->isKinematic) {
        body->wakeUp();
        // An impulse is divided by the mass, so scaling by mass gives light and heavy bodies the
        // same change of speed at the same distance.
        body->addExplosionForce(blastForce * body->mass, centre, radius, kUpwardsModifier,
                                engine::ForceMode::Impulse);
    }
}

engine::Sequence ExplosiveObject::DetectDestroyed() {
    // Waits at least one interval, then polls until the sound has ended; without a source the
    // first check is enough.
    do {
        co_await engine::waitSeconds(kRemovalPollSeconds);
    } while (!audioPlayed || (aSource && aSource->isPlaying()));

    kit::ObjectPool* pool = kit::ObjectPool::instance();
    if (objectPoolIndex != 0) {
        // Reset before it is handed back, so the pool receives an object that can detonate again.
        ResetExplosiveObject();
        if (pool) {
            pool->returnObject(objectPoolIndex, &gameObject());
        } else {
            engine::log::warnf("ExplosiveObject \"{}\": no object pool to return to", gameObject().name());
            // Without a pool the object is only hidden, already reset, and not destroyed.
            gameObject().setActive(false);
        }
        co_return;
    }
    // Bullet marks stuck on the object wait under the pool for reuse instead of going down with it.
    if (pool) {
        for (auto* fader : gameObject().getComponentsInChildren<kit::DecalFader>(true)) {
            engine::GameObject& mark = fader->gameObject();
            mark.transform().setParent(&pool->parkingTransform());
            mark.setActive(false);
        }
    }
    world().destroy(&gameObject());
}

// Undoes what an explosion changed on a pooled object: the flags, the hit points and the hidden
// meshes. The hit points come from initialHitPoints, which start() fills in unless the object had
// already detonated.
void ExplosiveObject::ResetExplosiveObject() {
    detonated = false;
    audioPlayed = false;
    hitPoints = initialHitPoints;
    showMeshes(gameObject(), true);
}

void ExplosiveObject::reflect(engine::Reflection<ExplosiveObject>& r) {
    // initialHitPoints is registered as well, since its loaded value is the one that counts when
    // start() finds the object already detonated.
    r.field("WeaponEffectsComponent", &ExplosiveObject::WeaponEffectsComponent)
        .field("hitPoints", &ExplosiveObject::hitPoints)
        .field("initialHitPoints", &ExplosiveObject::initialHitPoints)
        .field("explosionDamage", &ExplosiveObject::explosionDamage)
        .field("damageDelay", &ExplosiveObject::damageDelay)
        .field("explosionDamageAmt", &ExplosiveObject::explosionDamageAmt)
        .field("blastForce", &ExplosiveObject::blastForce)
        .field("radius", &ExplosiveObject::radius)
        .field("blastMask", &ExplosiveObject::blastMask)
        .field("obstructionMask", &ExplosiveObject::obstructionMask)
        .field("myTransform", &ExplosiveObject::myTransform)
        .field("detonated", &ExplosiveObject::detonated)
        .field("audioPlayed", &ExplosiveObject::audioPlayed)
        .field("objectPoolIndex", &ExplosiveObject::objectPoolIndex)
        .field("CarEnemy", &ExplosiveObject::CarEnemy)
        .field("DroneEnemy", &ExplosiveObject::DroneEnemy)
        .field("aSource", &ExplosiveObject::aSource)
        .field("hitCollider", &ExplosiveObject::hitCollider)
        .field("hitRigidbody", &ExplosiveObject::hitRigidbody)
        .method("ApplyDamage", &ExplosiveObject::ApplyDamage)
        .method("ResetExplosiveObject", &ExplosiveObject::ResetExplosiveObject);
}

RIDGELINE_COMPONENT(ExplosiveObject, "ExplosiveObject");

}  // namespace game
