/*
 * Ticks a world until the level's START button accepts a press, at most maxFrames times. No press
 * is tried while gpm is null, and no tick follows a successful one.
 */
#include "support/LevelSetup.h"

#include "app/ScriptedPresses.h"
#include "engine/core/World.h"
#include "game/base/state/Constants.h"
#include "game/level/gameplay/GamePlayManager.h"

namespace bench {

bool pressObjectiveStart(engine::World& world, engine::ScriptedInput& input, float frameTime, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        world.tick(frameTime);
        if (game::GamePlayManager::gpm &&
            app::ScriptedPresses::pressButton(world, input,
                                              SingleSceneTemplate::Constants::TAG_BTN_OBJECTIVE_START))
            return true;
    }
    return false;
}

}  // namespace bench
