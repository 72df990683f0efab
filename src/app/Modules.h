#pragma once

#include "app/Options.h"

namespace engine {
class World;
}

namespace app {

// Installs every engine module and registers the game's component types.
void installModules(engine::World& world, const Options& options);

}  // namespace app
