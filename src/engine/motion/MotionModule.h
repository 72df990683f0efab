#pragma once

namespace engine {

class World;

// Registers SplinePath and SplineMover and adds the tween service (once).
void installMotion(World& world);

}  // namespace engine
