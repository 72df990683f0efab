#pragma once

namespace engine {

class World;

// Registers Animation and Animator and adds the animation system (once).
void installAnimation(World& world);

}  // namespace engine
