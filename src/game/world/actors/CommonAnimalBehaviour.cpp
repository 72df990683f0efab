/*
 * Gives animals a default alert reaction, a debug log line, which AnimalBehaviour overrides.
 */
#include "game/world/actors/CommonAnimalBehaviour.h"

#include "engine/core/Log.h"

namespace game {

void CommonAnimalBehaviour::onAlert() {
    engine::log::debug("CommonAnimalBehaviour::onAlert()");
}

void CommonAnimalBehaviour::reflect(engine::Reflection<CommonAnimalBehaviour>& r) {
    // Calls through this pointer are virtual, so they reach an override.
    r.method("onAlert", &CommonAnimalBehaviour::onAlert);
}

RIDGELINE_COMPONENT(CommonAnimalBehaviour, "CommonAnimalBehaviour");

}  // namespace game
