#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SetActive.h"

namespace game {

// Shows or hides a wired scene object; an unwired field is left out.
class Toggle {
public:
    template <typename T>
    static void set(const engine::Ref<T>& object, bool shown) {
        engine::setActive(object, shown);
    }
    static void show(const engine::Ref<engine::GameObject>& object) { set(object, true); }
    static void hide(const engine::Ref<engine::GameObject>& object) { set(object, false); }
    static bool shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeInHierarchy();
    }
};

}  // namespace game
