/*
 * Makes both component types known to the type registry on each call, but adds the system only to
 * a world that has none yet.
 */
#include "engine/anim/AnimationModule.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"

namespace engine {

void installAnimation(World& world) {
    TypeRegistry::instance().add<Animation>("Animation");
    TypeRegistry::instance().add<Animator>("Animator");
    if (!world.system<AnimationSystem>()) world.addSystem<AnimationSystem>();
}

}  // namespace engine
