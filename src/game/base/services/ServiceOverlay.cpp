/*
 * Creates the overlay from its prefab when first asked for and hands back the same object while it
 * lives in the same world. The component lookups in the header come through here.
 */
#include "game/base/services/ServiceOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"

namespace game {
namespace {

engine::Ref<engine::GameObject>& cached() {
    static engine::Ref<engine::GameObject> root;
    return root;
}

}  // namespace

engine::GameObject* ServiceOverlay::in(engine::World& world) {
    engine::Ref<engine::GameObject>& cache = cached();
    // The world is compared too, since a root cached for another world must not be returned for
    // this one.
    if (engine::GameObject* root = cache.get(); root && &root->world() == &world) return root;
    engine::GameObject* root = engine::SceneLoader::instantiatePrefab(world, kPrefab);
    if (!root) {
        engine::log::errorf(
            "services: the overlay prefab '{}' could not be loaded; adverts and dialogs stay unseen",
            kPrefab);
        return nullptr;
    }
    // Without this the overlay would go with the scene that happened to be loaded when it was
    // created.
    world.keepAlive(root);
    cache = root;
    return root;
}

engine::GameObject* ServiceOverlay::current() {
    engine::World* world = engine::World::currentOrNull();
    return world ? in(*world) : nullptr;
}

}  // namespace game
