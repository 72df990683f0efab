#pragma once

#include "engine/scene/SceneManager.h"

namespace engine {

class World;

// Adds the scene manager; `locate` maps scene names to files.
SceneManager& installScenes(World& world, SceneManager::Locator locate);

}  // namespace engine
