#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Shows or hides a wired scene object; an unwired field is left out.
class Toggle {
public:
    static void set(const engine::Ref<engine::GameObject>& object, bool shown) {
        if (engine::GameObject* go = object.get()) go->setActive(shown);
    }
    template <typename C>
    static void set(const engine::Ref<C>& component, bool shown) {
        if (C* c = component.get()) c->gameObject().setActive(shown);
    }
    static void show(const engine::Ref<engine::GameObject>& object) { set(object, true); }
    static void hide(const engine::Ref<engine::GameObject>& object) { set(object, false); }
    static bool shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeInHierarchy();
    }
};

}  // namespace game
