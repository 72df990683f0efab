#include "app/Modules.h"

#include "engine/core/World.h"

namespace app {

void installModules(engine::World& world, const Options& options) {
    (void)world;
    (void)options;
}

}  // namespace app
