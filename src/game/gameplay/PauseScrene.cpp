/*
 * Forwards each button click, with the clicked object, through a static event; the listeners
 * decide what it does.
 */
#include "game/gameplay/PauseScrene.h"

namespace game {

void PauseScrene::buttonClick(engine::GameObject* btn) {
    onPausebuttonclick.raise(btn);
}

void PauseScrene::reflect(engine::Reflection<PauseScrene>& r) {
    r.field("gpText", &PauseScrene::gpText).method("buttonClick", &PauseScrene::buttonClick);
}

RIDGELINE_COMPONENT(PauseScrene, "PauseScrene");

}  // namespace game
