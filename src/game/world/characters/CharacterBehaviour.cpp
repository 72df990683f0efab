/*
 * Drives one human character from its start pose to its escape or death. startCharacterBehaviour()
 * plays the start state and, from an idle pose, also starts the sequence that leads to a walk;
 * onAlert() and run() hand over to ActorMotion. playAnimation() sets the gait flags, the mover's
 * speed and the current state, which walkState() and SlowDown() read later. A death plays its clip
 * first, then stops the vehicle, removes the laser and may set off the bomb.
 */
#include "game/world/characters/CharacterBehaviour.h"

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/motion/SplineMover.h"
#include "game/world/actors/ActorClips.h"
#include "game/world/actors/ActorMotion.h"
#include "game/world/actors/TovanCharacterDamage.h"
#include "game/world/characters/StartFiring.h"
#include "game/world/explosives/ExplosiveObject.h"
#include "game/world/vehicles/SimpleVehicle.h"

namespace game {

namespace {

using Anim = CharacterAnimEnum;

// The four open poses are left to the animation player's own default clip.
bool recordsStateOnly(Anim s) {
    // NONE is listed too, so recording it asks for no clip.
    switch (s) {
        case Anim::NONE:
        case Anim::waving_hand:
        case Anim::signal_transmitting:
        case Anim::bomb_planting:
        case Anim::locker_opening:
            return true;
        default:
            return false;
    }
}

// bomb_planting and locker_opening are also in recordsStateOnly(): they start no clip here, yet a
// character that starts in one still gets the walk that follows an idle.
bool isIdlePose(Anim s) {
    switch (s) {
        case Anim::unarmed_idle_01:
        case Anim::texting_while_standing:
        case Anim::Suitcase_idle:
        case Anim::bomb_planting:
        case Anim::locker_opening:
            return true;
        default:
            return false;
    }
}

// Girl_normal_run_inPlace is a jog: it moves at walk speed and counts as walking.
bool isWalkAtWalkSpeed(Anim s) {
    return s == Anim::Girl_walk_inPlace || s == Anim::Girl_normal_run_inPlace || s == Anim::walking_inPlace ||
           s == Anim::Suitcase_walk;
}

bool isRun(Anim s) {
    return s == Anim::fast_run_inPlace_Girl || s == Anim::standard_run_inPlace || s == Anim::Suitcase_Run;
}

}  // namespace

void CharacterBehaviour::awake() {
    ActorMotion::findParts(*this);
    // Kept so that the death handler can ask whether the head was hit.
    characterDmgScript = gameObject().getComponent<TovanCharacterDamage>();
}

void CharacterBehaviour::startCharacterBehaviour() {
    // Only an idle start needs the follow-up sequence; a start in walking_inPlace gets its walk
    // from playAnimation() below.
    if (isIdlePose(startAnimState)) startSequence("moveAfterIdle", moveAfterIdle());
    if (auto* mover = _spMove.get()) mover->setEnabled(true);
    playAnimation(startAnimState);
}

// The walk that ends the idle: women and police walk as women do; a suitcase carrier walks with it or
// reads a newspaper as it goes.
CharacterAnimEnum CharacterBehaviour::walkState() const {
    // Type is tested before pose: POLICE in Suitcase_idle gets Girl_walk_inPlace, while ENEMY in
    // that pose gets Suitcase_walk, or the newspaper walk if isReadingNewsPaper is set.
    if (type == CharacterTypeEnum::CIVILIANFEMALE || type == CharacterTypeEnum::POLICE)
        return Anim::Girl_walk_inPlace;
    if (_currentAnimstate == Anim::Suitcase_idle)
        return isReadingNewsPaper ? Anim::walking_inPlace_readingNewsPaper : Anim::Suitcase_walk;
    return Anim::walking_inPlace;
}

engine::Sequence CharacterBehaviour::moveAfterIdle() {
    // The walk is passed as a callable, so walkState() reads the pose when it is called, not when
    // the sequence is created.
    return ActorMotion::walkAfterIdle(*this, [this] { return walkState(); });
}

void CharacterBehaviour::onAlert() {
    ActorMotion::alert(*this, OnCharacterAlert);
}

void CharacterBehaviour::run() {
    ActorMotion::breakIntoRun(*this);
}

void CharacterBehaviour::playAnimation(CharacterAnimEnum animationState) {
    // States outside these groups, such as Shoot or a death, leave the flags and the speed as they
    // were.
    if (isWalkAtWalkSpeed(animationState)) {
        isWalking = true;
        if (auto* mover = _spMove.get()) mover->changeSpeed(_walkSpeed);
    } else if (animationState == Anim::walking_inPlace_readingNewsPaper) {
        // The mover keeps whatever speed it already had.
        isWalking = true;
    } else if (isRun(animationState)) {
        isRunning = true;
        if (auto* mover = _spMove.get()) mover->changeSpeed(_runSpeed);
    }
    if (!recordsStateOnly(animationState)) playClip(ActorClips::clipName(animationState));
    if (animationState == Anim::Shoot && isLaserEnemy) {
        if (auto* laser = startFiringLaser.get()) laser->StartLaser();
    }
    // Recorded for states without a clip as well, since walkState() and SlowDown() decide by it.
    _currentAnimstate = animationState;
}

void CharacterBehaviour::playClip(const std::string& name) {
    ActorMotion::playClip(*this, name);
}

void CharacterBehaviour::TovanCharacterDamage_onDie(engine::GameObject* characterObj) {
    // A false result ends the handling before the clip, vehicle, laser or bomb is touched.
    if (!ActorMotion::stopForDeath(*this, characterObj)) return;
    // Has to come before setOffBomb(), whose own death clip is meant to follow this one.
    playAnimation(_deathAnimState);
    if (isOnVehicle) stopVehicle();
    if (isLaserEnemy) {
        if (auto* laser = startFiringLaser.get()) laser->TurnOffLaser();
    }
    // A missing receiver counts as no head shot. With HeadshotKill set, hitHeadShot false sets the
    // bomb off and true keeps it quiet.
    const TovanCharacterDamage* damage = characterDmgScript.get();
    if (HeadshotKill && !(damage && damage->hitHeadShot)) setOffBomb();
}

// The vehicle was never hit: its driver's death alone has to bring it to a stop.
void CharacterBehaviour::stopVehicle() {
    // Each part is optional and tested by itself, so a missing one does not keep the others from
    // stopping.
    if (auto* mover = vehicleSM.get()) mover->stop();
    if (auto* anim = vehicleAnim.get()) anim->play();
    if (auto* vehicle = vehicleTiresScript.get()) vehicle->isActive = false;
}

void CharacterBehaviour::setOffBomb() {
    ExplosiveObject* bomb = explosiveObject.get();
    if (!bomb) return;
    // Switched on before the hit, so the detonation starts on an active object. The hit sets it
    // off only if the bomb has 100 hit points or fewer.
    bomb->gameObject().setActive(true);
    bomb->ApplyDamage(kBombDamage);
    // Without a bomb this is not reached, and the ordinary death clip stays.
    playAnimation(_bombDeathAnimState);
}

// The argument is the waypoint event's own; the escape is always this character's.
void CharacterBehaviour::characterEscaped(engine::GameObject* /*character*/) {
    OnCharacterEscaped.raise(&gameObject());
}

// An alerted character is fleeing, not finishing its errand.
void CharacterBehaviour::characterDoneHisWork(engine::GameObject* /*character*/) {
    if (!isAlerted) OnCharacterEscaped.raise(&gameObject());
}

void CharacterBehaviour::SlowDown() {
    // The flag tells ActorMotion that the current state, waving_hand for example, was recorded
    // without starting a clip.
    ActorMotion::slowDown(*this, recordsStateOnly(_currentAnimstate));
}

void CharacterBehaviour::DebugLog(std::string str) {
    if (debugLog) engine::log::debug(str);
}

void CharacterBehaviour::reflect(engine::Reflection<CharacterBehaviour>& r) {
    // Level data refers to members by the strings below, so renaming a member must leave its
    // string alone.
    reflectState(r);
    r.base<CommonCharacterBehaviour>()
        .field("characterDmgScript", &CharacterBehaviour::characterDmgScript)
        // A component entry's own "type" key names the component: level data writes this field as
        // "characterType", or as "type" inside the entry's "fields".
        .field("type", &CharacterBehaviour::type)
        .field("characterType", &CharacterBehaviour::type)
        .field("_animationsSeq", &CharacterBehaviour::_animationsSeq)
        .field("explosiveObject", &CharacterBehaviour::explosiveObject)
        .field("isOnVehicle", &CharacterBehaviour::isOnVehicle)
        .field("vehicleAnim", &CharacterBehaviour::vehicleAnim)
        .field("vehicleSM", &CharacterBehaviour::vehicleSM)
        .field("vehicleTiresScript", &CharacterBehaviour::vehicleTiresScript)
        .field("isLaserEnemy", &CharacterBehaviour::isLaserEnemy)
        .field("startFiringLaser", &CharacterBehaviour::startFiringLaser)
        .method("startCharacterBehaviour", &CharacterBehaviour::startCharacterBehaviour)
        .method("onAlert", &CharacterBehaviour::onAlert)
        .method("playAnimation", &CharacterBehaviour::playAnimation)
        .method("run", &CharacterBehaviour::run)
        .method("TovanCharacterDamage_onDie", &CharacterBehaviour::TovanCharacterDamage_onDie)
        .method("characterEscaped", &CharacterBehaviour::characterEscaped)
        .method("characterDoneHisWork", &CharacterBehaviour::characterDoneHisWork)
        .method("SlowDown", &CharacterBehaviour::SlowDown)
        .method("DebugLog", &CharacterBehaviour::DebugLog);
}

RIDGELINE_COMPONENT(CharacterBehaviour, "CharacterBehaviour");

}  // namespace game
