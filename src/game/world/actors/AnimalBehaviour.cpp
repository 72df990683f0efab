/*
 * Drives one animal from its start state through walk, alert and run to its death or escape,
 * handing most steps to the ActorMotion templates. playAnimation is the hub: it sets the walking
 * and running flags, the path speed and the current state that later steps read. awake has to find
 * the player and the mover before startAnimalBehaviour can use them. On death a land animal plays
 * its death clip, while a flying one is handed to physics and GroundDetector follows its fall.
 */
#include "game/world/actors/AnimalBehaviour.h"

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/motion/SplineMover.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/base/sound/SoundManager.h"
#include "game/world/actors/ActorClips.h"
#include "game/world/actors/ActorMotion.h"
#include "game/world/actors/TovanAnimalDamage.h"

#include <cmath>

namespace game {

namespace {

// States for which playAnimation starts no clip; they are still stored as the current state.
bool recordsStateOnly(AnimalAnimEnum s) {
    switch (s) {
        case AnimalAnimEnum::NONE:
        case AnimalAnimEnum::Hit_Left:
        case AnimalAnimEnum::Hit_Right:
        case AnimalAnimEnum::Hit_Front:
        case AnimalAnimEnum::Hit_Back:
            return true;
        default:
            return false;
    }
}

}  // namespace

engine::LayerMask AnimalBehaviour::groundMask() {
    return engine::Physics::defaultQueryLayers().without(kWaterLayer);
}

void AnimalBehaviour::awake() {
    ActorMotion::findParts(*this);
    animalDmgScript = gameObject().getComponent<TovanAnimalDamage>();
}

void AnimalBehaviour::startAnimalBehaviour() {
    // ActorMotion::alert stops this sequence by name, so the string must match the one used there,
    // or an alerted animal would still start its walk.
    if (startAnimState == AnimalAnimEnum::Idle) startSequence("moveAfterIdle", moveAfterIdle());
    if (auto* mover = _spMove.get()) mover->setEnabled(true);
    playAnimation(startAnimState);
}

engine::Sequence AnimalBehaviour::moveAfterIdle() {
    return ActorMotion::walkAfterIdle(*this, [] { return AnimalAnimEnum::Walk; });
}

void AnimalBehaviour::onAlert() {
    ActorMotion::alert(*this, OnAnimalAlert);
}

// runAfterAlert calls this once timeBeforeRun has passed; an animal that died meanwhile, or has no
// path, stays as it is.
void AnimalBehaviour::run() {
    ActorMotion::breakIntoRun(*this);
}

void AnimalBehaviour::playAnimation(AnimalAnimEnum animationState) {
    switch (animationState) {
        case AnimalAnimEnum::Walk:
            // The flag outlasts the walk: showAlert pauses the path of an animal that has it, and
            // breakIntoRun resumes that path instead of starting it anew.
            isWalking = true;
            if (auto* mover = _spMove.get()) mover->changeSpeed(_walkSpeed);
            break;
        case AnimalAnimEnum::Run:
            isRunning = true;
            if (auto* mover = _spMove.get()) mover->changeSpeed(_runSpeed);
            break;
        default:
            break;
    }
    // The clip is found by the state's name: Walk plays "Walk", while Hit_Left leaves the player
    // alone and only changes the current state.
    if (!recordsStateOnly(animationState)) playClip(ActorClips::clipName(animationState));
    _currentAnimstate = animationState;
}

void AnimalBehaviour::playClip(const std::string& name) {
    ActorMotion::playClip(*this, name);
}

void AnimalBehaviour::TovanAnimalDamage_onDie(engine::GameObject* animalObj) {
    // A second report of the same death ends here, so the sound and the fall start only once.
    if (!ActorMotion::stopForDeath(*this, animalObj)) return;
    engine::GameObject& dying = animalObj ? *animalObj : gameObject();
    if (animalType == AnimalType::Flying) {
        if (auto* body = dying.getComponent<engine::Rigidbody>()) {
            // A kinematic body ignores gravity and a sleeping one is not simulated, so both have
            // to change before the bird can drop.
            body->setKinematic(false);
            body->wakeUp();
        }
        playAnimation(AnimalAnimEnum::Falling);
        startSequence("GroundDetector", GroundDetector());
    } else if (animalType == AnimalType::Terrestial) {
        playAnimation(_deathAnimState);
    }
    playDeathSound();
}

// Looks along the animal's own down axis without a length limit; callers compare the distance
// themselves, and an empty result means nothing lies below.
std::optional<engine::RaycastHit> AnimalBehaviour::groundBelow() const {
    const engine::Transform& t = transform();
    return engine::Physics::raycast(t.position(), -t.up(), engine::Physics::kInfinity, groundMask());
}

engine::Sequence AnimalBehaviour::GroundDetector() {
    for (;;) {
        co_await engine::nextPhysicsStep();
        auto hit = groundBelow();
        // A "Ground" hit at 2.4 ends the wait; one at exactly 2.5, or at 2.4 on another tag, waits
        // for the next physics step.
        if (hit && hit->object && hit->object->tag() == "Ground" && hit->distance < kGroundDistance) break;
    }
    playAnimation(AnimalAnimEnum::Death);
    // The landing test answers 2.5 units up; pinning the body there would leave the bird hanging in the
    // air, so it falls the rest of the way first.
    float lastHeight = transform().position().y;
    for (int step = 0; step < kSettleSteps; ++step) {
        co_await engine::nextPhysicsStep();
        const float height = transform().position().y;
        auto hit = groundBelow();
        // Settling ends with nothing below, within 0.05 of a surface, or when a step changes the
        // height by less than 0.05 * 0.02 = 0.001: from 1.2000 to 1.1995 is 0.0005, so the bird
        // counts as resting.
        if (!hit || hit->distance < kRestDistance || std::abs(lastHeight - height) < kRestDistance * 0.02f)
            break;
        lastHeight = height;
    }
    // Kinematic again, so that gravity and collisions no longer move the body.
    if (auto* body = gameObject().getComponent<engine::Rigidbody>()) body->setKinematic(true);
}

void AnimalBehaviour::playDeathSound() const {
    switch (HitSoundNo) {
        case 0:
            SoundManager::PlayFX(SoundManager::FX::CowHit);
            break;
        case 1:
            SoundManager::PlayFX(SoundManager::FX::Tiger_LionHit);
            break;
        case 2:
            SoundManager::PlayFX(SoundManager::FX::DeerHit);
            break;
        // Any other number dies silently.
        default:
            break;
    }
}

// The argument is the waypoint event's own; the escape is always this animal's.
void AnimalBehaviour::animalEscaped(engine::GameObject* /*animal*/) {
    OnAnimalEscaped.raise(&gameObject());
}

// Plays the named clip directly, bypassing playAnimation, so the flags, path speed and current
// state stay as they were.
void AnimalBehaviour::ReachedEndPoint(std::string temp) {
    playClip(temp);
}

void AnimalBehaviour::SlowDown() {
    ActorMotion::slowDown(*this, recordsStateOnly(_currentAnimstate));
}

void AnimalBehaviour::DebugLog(std::string str) {
    if (debugLog) engine::log::debug(str);
}

// Data reaches fields and methods through these strings, so renaming a C++ member must leave its
// string unchanged.
void AnimalBehaviour::reflect(engine::Reflection<AnimalBehaviour>& r) {
    reflectState(r);
    r.base<CommonAnimalBehaviour>()
        .field("animalType", &AnimalBehaviour::animalType)
        .field("animalDmgScript", &AnimalBehaviour::animalDmgScript)
        // A component entry's own "type" key names the component: level data writes this field as
        // "targetType", or as "type" inside the entry's "fields".
        .field("type", &AnimalBehaviour::type)
        .field("targetType", &AnimalBehaviour::type)
        .field("explosiveObject", &AnimalBehaviour::explosiveObject)
        .field("HitSoundNo", &AnimalBehaviour::HitSoundNo)
        .method("startAnimalBehaviour", &AnimalBehaviour::startAnimalBehaviour)
        .method("onAlert", &AnimalBehaviour::onAlert)
        .method("playAnimation", &AnimalBehaviour::playAnimation)
        .method("run", &AnimalBehaviour::run)
        .method("TovanAnimalDamage_onDie", &AnimalBehaviour::TovanAnimalDamage_onDie)
        .method("animalEscaped", &AnimalBehaviour::animalEscaped)
        .method("ReachedEndPoint", &AnimalBehaviour::ReachedEndPoint)
        .method("SlowDown", &AnimalBehaviour::SlowDown)
        .method("DebugLog", &AnimalBehaviour::DebugLog);
}

RIDGELINE_COMPONENT(AnimalBehaviour, "AnimalBehaviour");

}  // namespace game
