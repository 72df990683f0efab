#pragma once

#include "engine/core/GameObject.h"

namespace engine {
class World;
}  // namespace engine

namespace game {

// The screen layer on which the built-in services draw their adverts and dialogs: one object per world,
// made from its prefab on first use and kept alive across scene changes, since an advert or a dialog
// must outlive the scene that asked for it.
class ServiceOverlay {
public:
    static constexpr const char* kPrefab = "prefabs/services/ServiceOverlay";

    // The overlay of `world`, or null (logged once per world) when its prefab cannot be loaded.
    static engine::GameObject* in(engine::World& world);
    // The current world's overlay, or null when there is no world.
    static engine::GameObject* current();

    template <typename T>
    static T* component() {
        engine::GameObject* root = current();
        return root ? root->template getComponent<T>() : nullptr;
    }
};

}  // namespace game
