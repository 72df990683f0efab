#pragma once

#include "engine/replay/Fnv1a.h"

namespace engine {

class World;

// Adds where every active object of the world stands (name, world position and rotation, in scene
// order) to `hash`: two runs that fed the same inputs to the same build agree on it frame by frame,
// and the first frame where they do not is where they parted.
void addWorldState(Fnv1a& hash, const World& world);

}  // namespace engine
