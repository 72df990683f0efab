/*
 * Turns the object about the up axis at a speed that builds from zero to maxSpeed.
 */
#include "game/world/vehicles/ChopperWingsRotator.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

void ChopperWingsRotator::start() {
    speed = 0.0f;
}

void ChopperWingsRotator::update() {
    // The test comes before the step, so a fractional limit is overrun by less than one: 10.5 ends
    // at 11.
    if (speed < maxSpeed) speed += 1.0f;
    transform().rotate(engine::kUp, speed * world().clock().deltaTime(), true);
}

void ChopperWingsRotator::reflect(engine::Reflection<ChopperWingsRotator>& r) {
    r.field("speed", &ChopperWingsRotator::speed).field("maxSpeed", &ChopperWingsRotator::maxSpeed);
}

RIDGELINE_COMPONENT(ChopperWingsRotator, "ChopperWingsRotator");

}  // namespace game
