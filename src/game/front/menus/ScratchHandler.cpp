/*
 * Both methods act on the same SoundManager effect, Scratch, and the class keeps no record of
 * whether it is playing, so each call is simply passed on.
 */
#include "game/front/menus/ScratchHandler.h"

#include "game/base/sound/SoundManager.h"

namespace game {

void ScratchHandler::PlayScratchSound() {
    SoundManager::PlayFX(SoundManager::FX::Scratch);
}

void ScratchHandler::StopScratchSound() {
    SoundManager::StopFX(SoundManager::FX::Scratch);
}

void ScratchHandler::reflect(engine::Reflection<ScratchHandler>& r) {
    r.method("PlayScratchSound", &ScratchHandler::PlayScratchSound)
        .method("StopScratchSound", &ScratchHandler::StopScratchSound);
}

RIDGELINE_COMPONENT(ScratchHandler, "ScratchHandler");

}  // namespace game
