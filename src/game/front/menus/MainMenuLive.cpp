/*
 * Registers the MainMenuLive component; its behaviour is all in the header.
 */
#include "game/front/menus/MainMenuLive.h"

namespace SingleSceneTemplate {

RIDGELINE_COMPONENT(MainMenuLive, "MainMenuLive");

}  // namespace SingleSceneTemplate
