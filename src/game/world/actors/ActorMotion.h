#pragma once

#include "engine/anim/Animation.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Sequence.h"
#include "engine/motion/SplineMover.h"
#include "game/world/actors/ActorClips.h"

#include <string>

namespace game {

// What animals and characters do alike: they idle, walk their path, react to an alert once, break into
// a run, stop where they die and freeze when slowed down; only their states and clips differ. Each
// behaviour passes itself (its fields carry the same names) and keeps the choices that are its own.
class ActorMotion {
public:
    // The actor's own animation player and path follower.
    template <typename Actor>
    static void findParts(Actor& actor) {
        actor._animationComp = actor.gameObject().template getComponent<engine::Animation>();
        actor._spMove = actor.gameObject().template getComponent<engine::SplineMover>();
    }

    // After the idle's `timeBeforeWalk`, a path that does not start by itself starts at walk speed and
    // the actor plays the state `walk()` names then; a dead actor or one without a path stays put.
    template <typename Actor, typename Walk>
    static engine::Sequence walkAfterIdle(Actor& actor, Walk walk) {
        co_await engine::waitSeconds(static_cast<float>(actor.timeBeforeWalk));
        engine::SplineMover* mover = actor._spMove.get();
        if (!mover || actor.isDead) co_return;
        if (!mover->startOnAwake) {
            mover->startMove();
            mover->changeSpeed(actor._walkSpeed);
        }
        actor.playAnimation(walk());
    }

    // Once, for a living actor: tells `onAlert`'s listeners, ends the idle, shows the alert and runs
    // `timeBeforeRun` later.
    template <typename Actor>
    static void alert(Actor& actor, engine::Event<void(engine::GameObject*)>& onAlert) {
        if (actor.isDead || actor.isAlerted) return;
        if (onAlert.hasListeners()) onAlert.raise(&actor.gameObject());
        actor.isAlerted = true;
        actor.stopSequence("moveAfterIdle");
        actor.startSequence("runAfterALertCR", runAfterAlert(actor));
        showAlert(actor);
    }

    // A walker stops where it stands until it runs; a runner keeps running.
    template <typename Actor>
    static void showAlert(Actor& actor) {
        if (!actor.isRunning) actor.playAnimation(actor._alertAnimState);
        if (actor.isWalking) {
            actor.playAnimation(actor._alertAnimState);
            if (engine::SplineMover* mover = actor._spMove.get()) mover->pause(0);
        }
    }

    // Starts the path of an actor that never moved, resumes a walker's, and speeds either up.
    template <typename Actor>
    static void breakIntoRun(Actor& actor) {
        engine::SplineMover* mover = actor._spMove.get();
        if (!mover || actor.isDead) return;
        if (!mover->startOnAwake && !actor.isRunning && !actor.isWalking) {
            mover->startMove();
        } else if (actor.isWalking) {
            mover->resume();
        }
        mover->changeSpeed(actor._runSpeed);
        actor.playAnimation(actor._runAnimState);
    }

    // The first death only (false for any later one): stops the dying object's path and the clips.
    template <typename Actor>
    static bool stopForDeath(Actor& actor, engine::GameObject* dyingObj) {
        if (actor.isDead) return false;
        actor.isDead = true;
        engine::GameObject& dying = dyingObj ? *dyingObj : actor.gameObject();
        if (auto* mover = dying.template getComponent<engine::SplineMover>();
            mover && mover->isActiveAndEnabled())
            mover->stop();
        if (engine::Animation* anim = actor._animationComp.get()) anim->stop();
        return true;
    }

    template <typename Actor>
    static void playClip(Actor& actor, const std::string& name) {
        if (!ActorClips::play(actor._animationComp.get(), name))
            actor.DebugLog("no animation player for '" + name + "'");
    }

    // The clip and the path freeze where they are and the actor's sequences end. A state that plays no
    // clip of its own (`clipless`) leaves the player's current clip to freeze.
    template <typename Actor>
    static void slowDown(Actor& actor, bool clipless) {
        const std::string current = clipless ? std::string{} : ActorClips::clipName(actor._currentAnimstate);
        ActorClips::slowDown(actor._animationComp.get(), current, actor._spMove.get());
        actor.stopAllSequences();
    }

private:
    template <typename Actor>
    static engine::Sequence runAfterAlert(Actor& actor) {
        co_await engine::waitSeconds(static_cast<float>(actor.timeBeforeRun));
        actor.run();
    }
};

}  // namespace game
