#pragma once

#include "engine/motion/SplineMover.h"

namespace game {

// Animals and characters react to an alert and break into a run the same way; only their states differ.
class ActorMotion {
public:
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
};

}  // namespace game
