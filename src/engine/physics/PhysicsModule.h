#pragma once

namespace engine {

class World;

// Registers the collider and body types and adds the physics world, with the settings of
// physics.json in the data directory (defaults when it is missing or wrong). Idempotent.
void installPhysics(World& world);

}  // namespace engine
