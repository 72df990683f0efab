/*
 * Registers both spline types by name and gives the world a Tweens system, unless it already has
 * one.
 */
#include "engine/motion/MotionModule.h"

#include "engine/core/World.h"
#include "engine/motion/SplineMover.h"
#include "engine/motion/SplinePath.h"
#include "engine/motion/Tweens.h"

namespace engine {

void installMotion(World& world) {
    TypeRegistry::instance().add<SplinePath>("SplinePath");
    TypeRegistry::instance().add<SplineMover>("SplineMover");
    if (!world.system<Tweens>()) world.addSystem<Tweens>();
}

}  // namespace engine
