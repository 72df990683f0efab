/*
 * Supplies the default alert, a debug line only, and registers it through a virtual member
 * pointer, so calls by name reach an override.
 */
#include "game/world/actors/CommonCharacterBehaviour.h"

#include "engine/core/Log.h"

namespace game {

void CommonCharacterBehaviour::onAlert() {
    engine::log::debug("CommonCharacterBehaviour::onAlert()");
}

void CommonCharacterBehaviour::reflect(engine::Reflection<CommonCharacterBehaviour>& r) {
    r.method("onAlert", &CommonCharacterBehaviour::onAlert);
}

RIDGELINE_COMPONENT(CommonCharacterBehaviour, "CommonCharacterBehaviour");

}  // namespace game
