/*
 * Resets the world clock's time scale once at start; update only reads it, so later changes by
 * other code stand and show in the log.
 */
#include "game/level/gameplay/TimeScaleHandler.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace game {

void TimeScaleHandler::start() {
    world().clock().setTimeScale(1.0f);
}

void TimeScaleHandler::update() {
    engine::log::debugf("Time = {}", world().clock().timeScale());
}

void TimeScaleHandler::reflect(engine::Reflection<TimeScaleHandler>&) {}

RIDGELINE_COMPONENT(TimeScaleHandler, "TimeScaleHandler");

}  // namespace game
