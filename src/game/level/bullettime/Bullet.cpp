/*
 * Carries out a shot that was already traced. SetAttributes stores the hit and starts a slow
 * crawl, TravelTowardsEnemy later flies the bullet to the hit point, and the contact callbacks end
 * the flight in TargetHit, which deals the stored damage. Until then fixedUpdate turns the bullet,
 * keeps the camera's view open and detaches the camera near the target. isDestroyMe ends that
 * stepping and keeps further contacts from hitting again, while isTargetHit tells onDestroy
 * whether a hit is still owed. SetAttributes has to run before the flight, as steering, camera and
 * damage all read what it stores.
 */
#include "game/level/bullettime/Bullet.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SetActive.h"
#include "engine/core/World.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/base/sound/SoundManager.h"
#include "game/level/bullettime/FlightView.h"
#include "game/level/gameplay/GamePlayManager.h"
#include "game/world/actors/TovanAnimalDamage.h"
#include "kit/CharacterHealth.h"
#include "kit/HitEffects.h"

#include <glm/geometric.hpp>

#include <array>
#include <vector>

namespace game {
namespace {

using FX = SoundManager::FX;

constexpr float kCrawlTime = 3.0f;
// A divisor, not a fraction: a larger value makes the crawl cover more of the way, and 1 would
// make it cover nothing.
constexpr float kCrawlShare = 1.1f;
// Counted from the call of TravelTowardsEnemy: the bullet sets off after 2.5 seconds of tween time
// and arrives at 3.5.
constexpr float kFinalDelay = 2.5f;
constexpr float kFinalTime = 1.0f;
constexpr float kPartsLifetime = 3.0f;
// Where the stopped camera waits, from the bullet, in world space.
const engine::Vec3 kStoppedCameraOffset{0.0f, 0.0f, 10.0f};
// The flight camera watches the line of flight this far ahead of the bullet (bullet space: the bullet's
// +Z points back at the shooter), as the authored view does.
const engine::Vec3 kWatchedAhead{0.0f, 0.0f, -0.5f};
// Other spots beside and above the bullet, in bullet space, for when the authored one is blocked (a
// stand's rail, a ride's door frame, the bank the shooter lies on).
constexpr std::array<engine::Vec3, 8> kFlightSpots{{{-0.3f, 0.08f, 0.55f},
                                                    {0.3f, 0.35f, 0.55f},
                                                    {-0.3f, 0.35f, 0.55f},
                                                    {0.3f, 0.08f, 0.2f},
                                                    {-0.3f, 0.08f, 0.2f},
                                                    {0.0f, 0.6f, 0.9f},
                                                    {0.3f, 0.6f, 0.2f},
                                                    {-0.3f, 0.6f, 0.2f}}};
// Turns of the stopped camera's offset about the target, in degrees, and lifts, for when a tree, a
// wall or the ground stands between it and the impact.
constexpr std::array<float, 8> kStopTurns{0.0f, 45.0f, -45.0f, 90.0f, -90.0f, 135.0f, -135.0f, 180.0f};
// Each lift is paired with each turn, so the stopped camera has 2 x 8 = 16 candidate spots, the
// unlifted ones listed first.
constexpr std::array<float, 2> kStopLifts{0.0f, 3.0f};

using engine::setActive;

// Linear easing keeps the speed even over a leg. Without a tween service the error is logged and
// the bullet stays where it is.
void moveTo(engine::GameObject& obj, engine::Vec3 position, float delay, float time) {
    engine::Tweens* tweens = engine::Tweens::of(obj.world());
    if (!tweens) {
        engine::log::error("Bullet: no tweening service to fly the bullet");
        return;
    }
    engine::MoveTween tween;
    tween.position = position;
    tween.delay = delay;
    tween.time = time;
    tween.ease = engine::Ease::Linear;
    tweens->moveTo(obj, tween);
}

// A dead target can no longer be hit, nor stop the shots behind it.
void retire(const engine::Ref<engine::GameObject>& part) {
    // An empty reference is normal here: head and body are looked up for animals only.
    engine::GameObject* obj = part.get();
    if (!obj) return;
    obj->setLayer(0);
    if (auto* capsule = obj->getComponent<engine::CapsuleCollider>()) capsule->setEnabled(false);
}

// Applies to triggers; solid collisions accept the Flesh tag alone.
bool isStruckTag(const engine::GameObject& obj) {
    return obj.compareTag("Flesh") || obj.compareTag("Head") || obj.compareTag("Drone");
}

}  // namespace

// Takes over the whole shot from the weapon, then aims the bullet and its camera before the crawl
// starts. A hit without a collider leaves targetEnemy empty, so its values are stored but nothing
// moves.
void Bullet::SetAttributes(kit::HitEffects* weaponEffects, const engine::RaycastHit& shotHit, float damage,
                           engine::Vec3 direction, engine::Vec3 attackerPos, engine::Transform* attacker,
                           bool byPlayer, bool byExplosion) {
    weaponEffectsComponent = weaponEffects;
    hit = shotHit;
    damageAmt = damage;
    directionArg = direction;
    playerPos = attackerPos;
    myTransform = attacker;
    isPlayer = byPlayer;
    isExplosion = byExplosion;
    engine::Collider* struck = hit.collider.get();
    targetEnemy = struck ? &struck->gameObject() : nullptr;
    // The physics step keeps this up; doing it now spares the first frame a view back at the gun.
    faceAwayFromHitPoint();
    // Has to follow the turn above, since the watched point and the other camera spots are given
    // in bullet space.
    keepFlightViewClear();
    engine::GameObject* enemy = targetEnemy.get();
    if (!enemy) return;
    const engine::Vec3 from = transform().position();
    const engine::Vec3 toEnemy = enemy->transform().position() - from;
    const float d = glm::length(toEnemy);
    // A bullet already at the target's origin has no direction to move in, and the division by d
    // below would yield NaN.
    if (d <= 0.0f) return;
    // With d = 110 the crawl covers 110 - 110 / 1.1 = 10 units in 3 seconds. It heads for the
    // target's origin, whereas the final leg heads for the hit point.
    moveTo(gameObject(), from + toEnemy / d * (d - d / kCrawlShare), 0.0f, kCrawlTime);
}

// Sets the clock of the whole world, so everything that runs on it slows down along with the
// bullet.
void Bullet::SetTimeScale(float t) {
    world().clock().setTimeScale(t);
}

void Bullet::ActiveTrail() {
    setActive(bulletTailObject, true);
    SoundManager::PlayFX(FX::SlowMo);
}

// 0 shows the end part; every other number shows the middle part.
void Bullet::DropBulletPart(int no) {
    setActive(no != 0 ? middlePart_Particle : endPart_Particle, true);
}

// The goal is the stored hit point, fixed when the shot was handed over, so a target that moves
// meanwhile does not bend the path.
void Bullet::TravelTowardsEnemy() {
    moveTo(gameObject(), hit.point, kFinalDelay, kFinalTime);
}

void Bullet::faceAwayFromHitPoint() {
    if (!hit.collider) return;
    const engine::Vec3 position = transform().position();
    // At the hit point itself there is no direction left to face, so the last rotation stays.
    if (glm::length(position - hit.point) <= 0.0f) return;
    // Looks at the hit point mirrored through the bullet: from z = 0 with the hit at z = 10 it
    // looks at z = -10, which turns the nose, on -Z, toward the hit.
    transform().lookAt(2.0f * position - hit.point);
}

void Bullet::fixedUpdate() {
    if (isDestroyMe) return;
    faceAwayFromHitPoint();
    if (!isCamSeparated) keepFlightViewClear();
    engine::GameObject* enemy = targetEnemy.get();
    if (!enemy) return;
    distance = glm::length(transform().position() - enemy->transform().position());
    // The distance runs to the target's origin, not to the hit point. The comparison is strict:
    // with camStopDistance 5 the camera parts at 4.9 but not at 5, and with the default 0 it never
    // does.
    if (!isCamSeparated && cam && distance < camStopDistance) separateCamera();
}

// Expects a live cam, which fixedUpdate checks. isCamSeparated makes this a single event and also
// ends the calls to keepFlightViewClear, which would otherwise pull the waiting camera back to the
// bullet.
void Bullet::separateCamera() {
    const engine::Vec3 position = transform().position();
    const engine::Vec3 local = transform().localPosition();
    engine::log::debugf("{}", distance);
    engine::log::debugf("({}, {}, {}) ({}, {}, {})", position.x, position.y, position.z, local.x, local.y,
                        local.z);
    isCamSeparated = true;
    // The stopped clip makes no further calls, so it must have called TravelTowardsEnemy by now
    // for the final leg to happen.
    if (auto* animation = getComponent<engine::Animation>()) animation->stop();
    engine::Transform& camTransform = cam->transform();
    // Without a parent the camera no longer rides along with the bullet and can watch it fly on.
    camTransform.setParent(nullptr);
    std::vector<engine::Vec3> spots;
    for (float lift : kStopLifts) {
        for (float turn : kStopTurns) {
            const engine::Quat about = engine::math::fromEuler({0.0f, turn, 0.0f});
            // The turn is about the world's vertical axis: 180 degrees with a lift of 3 changes
            // the offset (0, 0, 10) to (0, 3, -10) from the bullet.
            spots.push_back(position + about * kStoppedCameraOffset + engine::Vec3(0.0f, lift, 0.0f));
        }
    }
    camTransform.setPosition(FlightView::mostOpen(spots, hit.point, {&gameObject(), struckTarget()}));
    camTransform.lookAt(hit.point);
}

void Bullet::keepFlightViewClear() {
    engine::Camera* camera = cam.get();
    if (!camera || !hit.collider) return;
    engine::Transform& view = camera->transform();
    const engine::Transform& self = transform();
    const engine::Vec3 watched = self.transformPoint(kWatchedAhead);
    const engine::GameObject* target = struckTarget();
    // An open view is left alone, so the camera does not jump between spots that are equally good.
    if (FlightView::clear(view.position(), watched, {&gameObject(), target})) return;
    // The spot it has comes first: where nothing is wholly open the camera moves only for a better view.
    std::array<engine::Vec3, kFlightSpots.size() + 1> spots;
    spots[0] = view.position();
    for (std::size_t i = 0; i < kFlightSpots.size(); ++i) spots[i + 1] = self.transformPoint(kFlightSpots[i]);
    const engine::Vec3 spot = FlightView::mostOpen(spots, watched, {&gameObject(), target});
    // The present spot won, so neither position nor rotation is touched.
    if (spot == spots[0]) return;
    view.setPosition(spot);
    // The bullet's own up axis keeps the picture upright relative to the bullet, whichever way the
    // shot slopes.
    view.lookAt(watched, self.up());
}

// The receiver of the whole struck body, found from the struck collider's object up.
kit::DamageReceiver* Bullet::struckReceiver() const {
    engine::GameObject* struck = targetEnemy.get();
    auto* receiver = struck ? struck->getComponentInParent<kit::DamageReceiver>() : nullptr;
    return receiver ? &receiver->wholeBody() : nullptr;
}

// The struck body as a whole: its colliders do not hide the impact from the stopped camera.
engine::GameObject* Bullet::struckTarget() const {
    // Without a receiver only the struck object itself counts as the target.
    if (kit::DamageReceiver* receiver = struckReceiver()) return &receiver->gameObject();
    return targetEnemy.get();
}

void Bullet::onCollisionEnter(const engine::Collision& collision) {
    engine::log::debug("Bullet => OnCollisionEnter " +
                       (collision.gameObject ? collision.gameObject->name() : std::string("(none)")));
    if (!collision.collider || !collision.collider->gameObject().compareTag("Flesh")) return;
    contact(*collision.collider);
}

void Bullet::onTriggerEnter(engine::Collider& other) {
    engine::log::debug("Bullet => OnTriggerEnter " + other.gameObject().name());
    if (!isStruckTag(other.gameObject())) return;
    contact(other);
}

// The collider is remembered even when isDestroyMe already bars the hit, because onDestroy uses it
// to make up for a hit that was not applied.
void Bullet::contact(engine::Collider& collider) {
    target = &collider;
    if (!isDestroyMe) TargetHit(&collider);
}

void Bullet::onDestroy() {
    engine::log::debug(std::string("Bullet Destroyed ") + (isTargetHit ? "True" : "False"));
    // Reached when a contact came while isDestroyMe was already set from elsewhere: the shot still
    // counts, and it is applied before listeners hear that the bullet is gone.
    if (!isTargetHit && target) TargetHit(target.get());
    OnBulletDestroy_Event.raise();
}

// The collider is only logged here. Damage goes to targetEnemy, the object the weapon's shot
// struck, even if the bullet touched another part first.
void Bullet::TargetHit(engine::Collider* collider) {
    engine::log::debug("Bullet => TargetHit () " +
                       (collider ? collider->gameObject().name() : std::string()));
    // Both flags are set before any damage is dealt, so a contact raised by the steps below cannot
    // apply the shot twice.
    isTargetHit = true;
    isDestroyMe = true;
    if (auto* rigidbody = getComponent<engine::Rigidbody>()) rigidbody->setKinematic(true);
    setActive(bulletMesh, false);
    setActive(bulletTailObject, false);
    if (engine::GameObject* enemy = targetEnemy.get()) applyHitTo(*enemy);
    cleanUp();
}

void Bullet::applyHitTo(engine::GameObject& enemy) {
    if (kit::DamageReceiver* receiver = struckReceiver()) {
        // Either cast may give null; the receiver takes the hit below whatever its kind.
        targetCharacter_npc = dynamic_cast<kit::CharacterHealth*>(receiver);
        targetAnimal = dynamic_cast<TovanAnimalDamage*>(receiver);
        // An animal's head and body stop taking shots once it is down.
        if (targetAnimal) findHeadAndBody(enemy);
        // The receiver is told of the struck collider before the hit, because the Hit passed next
        // carries no collider.
        receiver->isHeadshot(hit.collider.get());
        receiver->takeHit(
            kit::Hit{damageAmt, directionArg, playerPos, myTransform.get(), isPlayer, isExplosion});
    }
    engine::log::debug(" final hit");
    // The tag of the struck object decides the text and the sound, so a drone counts as a body
    // shot. This runs even for a target without a receiver.
    const bool headShot = enemy.compareTag("Head");
    if (GamePlayManager* gpm = GamePlayManager::gpm.get()) gpm->ShotsCountAndText(headShot ? 1 : 2);
    SoundManager::PlayFX(headShot ? FX::HeadShot : FX::BodyShot);
    retire(head);
    retire(body);
    OnBulletCollision_Event.raise();
    if (kit::HitEffects* effects = weaponEffectsComponent.get()) {
        effects->impact(hit.collider.get(), hit.point, hit.normal, false);
    }
}

// The head is the capsule under the rig (the root's first child); the body capsule sits on the root.
void Bullet::findHeadAndBody(engine::GameObject& enemy) {
    engine::Transform& t = enemy.transform();
    if (enemy.compareTag("Head")) {
        head = &enemy;
        engine::Transform* parent = t.parent();
        // The search starts at the parent so that the head's own capsule is not taken for the
        // body.
        auto* capsule =
            parent ? parent->gameObject().getComponentInParent<engine::CapsuleCollider>() : nullptr;
        body = capsule ? &capsule->gameObject() : nullptr;
        return;
    }
    // The struck object is taken for the root here. If it has no children, head stays empty and
    // retire passes over it.
    auto* capsule = t.childCount() > 0
                        ? t.child(0)->gameObject().getComponentInChildren<engine::CapsuleCollider>()
                        : nullptr;
    head = capsule ? &capsule->gameObject() : nullptr;
    body = &enemy;
}

// The bullet's own mesh vanishes at once, while the objects of the renderers found below it remain
// for kPartsLifetime.
void Bullet::cleanUp() {
    if (auto* own = getComponent<engine::MeshRenderer>()) own->setEnabled(false);
    for (engine::MeshRenderer* renderer : gameObject().getComponentsInChildren<engine::MeshRenderer>(true)) {
        world().destroy(&renderer->gameObject(), kPartsLifetime);
    }
}

// Registers members under fixed names, among them the four methods the flight clip calls, so
// renaming one here affects whatever looks it up. The field hit is not registered and is filled by
// SetAttributes alone.
void Bullet::reflect(engine::Reflection<Bullet>& r) {
    r.field("cam", &Bullet::cam)
        .field("targetEnemy", &Bullet::targetEnemy)
        .field("isDestroyMe", &Bullet::isDestroyMe)
        .field("camStopDistance", &Bullet::camStopDistance)
        .field("bulletMesh", &Bullet::bulletMesh)
        .field("bulletTailObject", &Bullet::bulletTailObject)
        .field("weaponEffectsComponent", &Bullet::weaponEffectsComponent)
        .field("damageAmt", &Bullet::damageAmt)
        .field("directionArg", &Bullet::directionArg)
        .field("playerPos", &Bullet::playerPos)
        .field("myTransform", &Bullet::myTransform)
        .field("isPlayer", &Bullet::isPlayer)
        .field("isExplosion", &Bullet::isExplosion)
        .field("isTargetHit", &Bullet::isTargetHit)
        .field("target", &Bullet::target)
        .field("distance", &Bullet::distance)
        .field("isCamSeparated", &Bullet::isCamSeparated)
        .field("endPart_Particle", &Bullet::endPart_Particle)
        .field("middlePart_Particle", &Bullet::middlePart_Particle)
        .field("targetCharacter_npc", &Bullet::targetCharacter_npc)
        .field("targetAnimal", &Bullet::targetAnimal)
        .field("head", &Bullet::head)
        .field("body", &Bullet::body)
        .method("SetTimeScale", &Bullet::SetTimeScale)
        .method("ActiveTrail", &Bullet::ActiveTrail)
        .method("DropBulletPart", &Bullet::DropBulletPart)
        .method("TravelTowardsEnemy", &Bullet::TravelTowardsEnemy);
}

RIDGELINE_COMPONENT(Bullet, "Bullet");

}  // namespace game
