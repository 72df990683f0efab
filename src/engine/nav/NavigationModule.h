#pragma once

namespace engine {

class World;

// Registers NavMeshSource and NavMeshAgent and adds the navigation system (once).
void installNavigation(World& world);

}  // namespace engine
