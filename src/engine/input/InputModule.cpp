/*
 * Loads the configuration only when the world has no input system, so an existing one keeps its
 * bindings.
 */
#include "engine/input/InputModule.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace engine {

InputSystem& installInput(World& world) {
    if (auto* existing = world.system<InputSystem>()) return *existing;
    return world.addSystem<InputSystem>(InputBindings::load(InputSystem::configFile()));
}

}  // namespace engine
