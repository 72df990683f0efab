/*
 * PlayLevelSound plays the DialogBox effect and PlayStampSound the Stamp effect; neither keeps
 * state, and reflect registers both under the names that data calls them by.
 */
#include "game/front/menus/PlaySound.h"

#include "game/base/sound/SoundManager.h"

namespace game {

void PlaySound::PlayLevelSound() {
    SoundManager::PlayFX(SoundManager::FX::DialogBox);
}

void PlaySound::PlayStampSound() {
    SoundManager::PlayFX(SoundManager::FX::Stamp);
}

void PlaySound::reflect(engine::Reflection<PlaySound>& r) {
    r.method("PlayLevelSound", &PlaySound::PlayLevelSound)
        .method("PlayStampSound", &PlaySound::PlayStampSound);
}

RIDGELINE_COMPONENT(PlaySound, "PlaySound");

}  // namespace game
