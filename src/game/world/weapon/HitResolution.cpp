#include "game/world/weapon/HitResolution.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/base/sound/SoundManager.h"
#include "game/world/actors/AnimalBehaviour.h"
#include "game/world/vehicles/BurstTire.h"
#include "game/world/weapon/WeaponBehavior.h"
#include "kit/DamageReceiver.h"
#include "kit/HitEffects.h"

namespace game {

// One ray hit being resolved, with what every rule reads of it.
struct HitResolution::Shot {
    WeaponBehavior& weapon;
    const engine::RaycastHit& hit;
    engine::GameObject& struck;
    engine::Vec3 directionArg;
    engine::Vec3 cameraPos;
    engine::Vec3 cameraForward;
};

namespace {

void playFX(SoundManager::FX fx) {
    SoundManager::PlayFX(fx);
}

void showBanner(int check) {
    WeaponBehavior::OnShotCounted.raise(check);
}

void missed() {
    WeaponBehavior::OnFirstShotMissed.raise();
}

void damage(kit::DamageReceiver* receiver, const kit::Hit& hit) {
    if (receiver) receiver->takeHit(hit);
}

}  // namespace

void HitResolution::resolve(WeaponBehavior& weapon, const engine::RaycastHit& hit, engine::Vec3 directionArg,
                            bool isSecondCast) {
    engine::GameObject* struck = hit.object.get();
    if (!struck) return;
    const engine::Transform* cam = weapon.mainCamTransform.get();
    const Shot shot{weapon,
                    hit,
                    *struck,
                    directionArg,
                    cam ? cam->position() : hit.point,
                    cam ? cam->forward() : engine::kForward};

    push(shot);
    weapon.damageAmt = static_cast<float>(weapon.damage);
    switch (struck->layer()) {
        case kSceneryLayer:
            sceneryHit(shot);
            break;
        case kBreakableLayer:
            breakableHit(shot);
            break;
        case kNpcLayer:
        case kUncountedNpcLayer:
            npcZoneHit(shot);
            break;
        case kAnimalLayer:
            animalHit(shot);
            break;
        case kCharacterLayer:
            characterHit(shot);
            break;
        // The shot goes on below the surface; what it strikes there decides whether it missed.
        case WeaponBehavior::kWaterLayer:
            break;
        default:
            missed();
            break;
    }
    if (isSecondCast) return;
    impactEffects(shot);
}

void HitResolution::push(const Shot& shot) {
    engine::Rigidbody* body = shot.hit.body.get();
    if (!body || !body->useGravity || body->isKinematic) return;
    const float step = shot.weapon.world().clock().fixedDeltaTime();
    body->wakeUp();
    body->addForceAtPosition(static_cast<float>(shot.weapon.force) * shot.directionArg / (step * 100.0f),
                             shot.hit.point);
}

// A prop or an explosive takes the damage and the shot still counts as a miss; only a tyre does not.
void HitResolution::sceneryHit(const Shot& shot) {
    if (auto* tire = shot.struck.getComponent<BurstTire>()) {
        tire->HitTire();
        return;
    }
    damage(shot.struck.getComponent<kit::DamageReceiver>(), playerHit(shot));
    missed();
}

void HitResolution::breakableHit(const Shot& shot) {
    damage(shot.struck.getComponent<kit::DamageReceiver>(), playerHit(shot));
}

// A combat NPC's body part; on layer 13 it is offered to the bullet-time camera.
void HitResolution::npcZoneHit(const Shot& shot) {
    WeaponBehavior& w = shot.weapon;
    // A corpse is not a target: no bullet time, no hit sound.
    auto* part = shot.struck.getComponent<kit::DamageReceiver>();
    if (!part || !part->takesHits()) return;
    if (shot.struck.layer() == kNpcLayer) offerBulletTime(shot);
    if (w.isBulletTime) return;
    playFX(shot.struck.compareTag("Head") ? SoundManager::FX::HeadShot : SoundManager::FX::BodyShot);
    part->takeHit(playerHit(shot));
    retag(shot);
}

void HitResolution::animalHit(const Shot& shot) {
    WeaponBehavior& w = shot.weapon;
    auto* receiver = shot.struck.getComponentInParent<kit::DamageReceiver>();
    const auto* animal = shot.struck.getComponentInParent<AnimalBehaviour>();
    if (!animal || !animal->isExploded) offerBulletTime(shot);
    if (w.isBulletTime || !receiver) return;
    if (receiver->isHeadshot(shot.hit.collider.get())) {
        playFX(SoundManager::FX::HeadShot);
        engine::log::debug(" head hit");
        showBanner(1);
    } else {
        engine::log::debug(" body hit");
        showBanner(2);
        playFX(SoundManager::FX::BodyShot);
    }
    receiver->takeHit(playerHit(shot));
    retag(shot);
}

// People only sound the hit: no banner and no bullet time.
void HitResolution::characterHit(const Shot& shot) {
    auto* receiver = shot.struck.getComponentInParent<kit::DamageReceiver>();
    if (!receiver) return;
    playFX(receiver->isHeadshot(shot.hit.collider.get()) ? SoundManager::FX::HeadShot
                                                         : SoundManager::FX::BodyShot);
    receiver->takeHit(playerHit(shot));
    retag(shot);
}

// The shot as a receiver takes it: the player's, from the camera, along the ray.
kit::Hit HitResolution::playerHit(const Shot& shot) {
    return kit::Hit{.amount = shot.weapon.damageAmt,
                    .direction = shot.directionArg,
                    .attackerPosition = shot.cameraPos,
                    .attacker = shot.weapon.myTransform.get(),
                    .isPlayer = true};
}

void HitResolution::offerBulletTime(const Shot& shot) {
    WeaponBehavior& w = shot.weapon;
    engine::Transform* bullet = w.bulletSlowMotion.get();
    if (!bullet || !WeaponBehavior::BulletTimeEffect.hasListeners()) return;
    w.isBulletTime = WeaponBehavior::BulletTimeEffect.raise(
        w.WeaponEffectsComponent.get(), &w, shot.hit, &bullet->gameObject(), w.damageAmt, shot.directionArg,
        shot.cameraPos, w.myTransform.get(), true, false);
}

// The head test has already read the tag, so a second hit on the same head counts as a body shot.
void HitResolution::retag(const Shot& shot) {
    shot.struck.setTag("Flesh");
}

void HitResolution::impactEffects(const Shot& shot) {
    WeaponBehavior& w = shot.weapon;
    kit::HitEffects* fx = w.WeaponEffectsComponent.get();
    engine::Collider* collider = shot.hit.collider.get();
    const bool flesh = shot.struck.compareTag("Flesh") || shot.struck.compareTag("Head");
    if (flesh) {
        ++w.hitCount;
        if (fx && w.hitCount <= kMaxFleshImpacts) {
            const bool melee = w.meleeSwingDelay > 0.0f || w.meleeActive;
            fx->impact(collider, shot.hit.point - shot.cameraForward * 0.2f, shot.hit.normal, melee);
        }
        return;
    }
    if (!fx) return;
    fx->impact(collider, shot.hit.point, shot.hit.normal, false);
    if (!collider || !collider->isTrigger) fx->bulletMark(shot.hit);
}

}  // namespace game
