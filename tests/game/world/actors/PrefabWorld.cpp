/*
 * Builds the shared fixture world and steps it in fixed ticks, so prefab tests see the components
 * after their first tick.
 */
#include "PrefabWorld.h"

#include "engine/anim/AnimationModule.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/SceneLoader.h"
#include "support/ShippedData.h"

#include <cmath>
#include <utility>

namespace actors_test {

PrefabWorld::PrefabWorld(std::string folder) : folder_(std::move(folder)) {
    testing_support::useShippedPrefabs();
    engine::installPhysics(world);
    engine::installRender(world);
    engine::installAnimation(world);
    testing_support::useShippedClips();
    gamePlayManager = world.createObject("GamePlayManager");
}

engine::GameObject* PrefabWorld::load(const std::string& name) {
    engine::GameObject* root = engine::SceneLoader::instantiatePrefab(world, folder_ + name);
    if (root) world.tick(kDt);
    return root;
}

void PrefabWorld::seconds(float s) {
    // Rounds up to whole ticks so a wait is not cut short: 0.03 s at 0.02 s per tick is 1.5, which
    // runs 2.
    for (int i = 0; i < static_cast<int>(std::ceil(s / kDt)); ++i) world.tick(kDt);
}

}  // namespace actors_test
