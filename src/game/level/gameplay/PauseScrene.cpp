/*
 * Forwards button presses to a static event, with the pressed object as its argument, and opens
 * the settings panel itself.
 */
#include "game/level/gameplay/PauseScrene.h"

#include "game/base/sound/SoundManager.h"

namespace game {

void PauseScrene::buttonClick(engine::GameObject* btn) {
    onPausebuttonclick.raise(btn);
}

// Raises no onPausebuttonclick, so its listeners are not told; without a wired panel only the
// click sound plays.
void PauseScrene::SettingsButtonClicked() {
    SoundManager::PlayFX(SoundManager::FX::ButtonClick);
    if (engine::GameObject* panel = settings.get()) panel->setActive(true);
}

void PauseScrene::reflect(engine::Reflection<PauseScrene>& r) {
    r.field("gpText", &PauseScrene::gpText)
        .field("settings", &PauseScrene::settings)
        .method("buttonClick", &PauseScrene::buttonClick)
        .method("SettingsButtonClicked", &PauseScrene::SettingsButtonClicked);
}

RIDGELINE_COMPONENT(PauseScrene, "PauseScrene");

}  // namespace game
