/*
 * Gives a world one scene manager: a repeated call returns the existing one and ignores the new
 * locator.
 */
#include "engine/scene/SceneModule.h"

#include "engine/core/World.h"

#include <nlohmann/json.hpp>

namespace engine {

SceneManager& installScenes(World& world, SceneManager::Locator locate) {
    if (auto* existing = world.system<SceneManager>()) return *existing;
    return world.addSystem<SceneManager>(std::move(locate));
}

}  // namespace engine
