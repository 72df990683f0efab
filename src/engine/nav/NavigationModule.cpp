/*
 * Registers both navigation components by name and gives a world its NavigationSystem; a second
 * call repeats the registration but keeps the existing system.
 */
#include "engine/nav/NavigationModule.h"

#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavigationSystem.h"

namespace engine {

void installNavigation(World& world) {
    TypeRegistry::instance().add<NavMeshSource>("NavMeshSource");
    TypeRegistry::instance().add<NavMeshAgent>("NavMeshAgent");
    if (!world.system<NavigationSystem>()) world.addSystem<NavigationSystem>();
}

}  // namespace engine
