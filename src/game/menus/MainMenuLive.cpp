/*
 * Registers the component under the name "MainMenuLive"; its behaviour is inline in the header.
 */
#include "game/menus/MainMenuLive.h"

namespace SingleSceneTemplate {

RIDGELINE_COMPONENT(MainMenuLive, "MainMenuLive");

}  // namespace SingleSceneTemplate
