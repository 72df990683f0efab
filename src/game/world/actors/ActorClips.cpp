/*
 * Helpers that start or freeze an actor's clip and path, skipping whichever part is null; play
 * alone reports a missing player.
 */
#include "game/world/actors/ActorClips.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/motion/SplineMover.h"

namespace game {

bool ActorClips::play(engine::Animation* anim, const std::string& name) {
    if (!anim) return false;
    anim->play(name);
    return true;
}

void ActorClips::slowDown(engine::Animation* anim, const std::string& currentClip,
                          engine::SplineMover* mover) {
    if (anim && !currentClip.empty()) {
        // At 0.01 a one-second clip takes 100 seconds, so the pose looks frozen.
        if (auto* state = anim->state(currentClip)) state->speed = kSlowDownClipSpeed;
    }
    if (mover && mover->enabled()) mover->pause(0);
}

}  // namespace game
