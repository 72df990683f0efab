#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace SingleSceneTemplate {

// Marks the menu scenes; it has no fields and does nothing.
class Menus : public engine::Component {
public:
    static void reflect(engine::Reflection<Menus>&) {}
};

}  // namespace SingleSceneTemplate
