/*
 * Registers the Menus marker component, which has no behaviour.
 */
#include "game/front/menus/Menus.h"

namespace SingleSceneTemplate {

RIDGELINE_COMPONENT(Menus, "Menus");

}  // namespace SingleSceneTemplate
