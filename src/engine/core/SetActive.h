#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <concepts>

namespace engine {

// Shows or hides an object that may be missing: an unwired field or an object already destroyed.
inline void setActive(GameObject* object, bool active) {
    if (object) object->setActive(active);
}

inline void setActive(const Ref<GameObject>& object, bool active) {
    setActive(object.get(), active);
}

// The object a wired component sits on.
template <std::derived_from<Component> C>
void setActive(const Ref<C>& component, bool active) {
    if (C* c = component.get()) c->gameObject().setActive(active);
}

}  // namespace engine
