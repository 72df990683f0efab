/*
 * Fills a level-end screen and plays its sound. Neither show method switches the screen's object
 * on; LevelOutcome does that just before calling them. Button presses leave as one static event
 * shared by both screens, so a listener has only the button object to tell them apart.
 */
#include "game/level/gameplay/LevelCompleteFail.h"

#include "game/base/sound/SoundManager.h"
#include "game/level/gameplay/ScreenText.h"

#include <string>

namespace game {

void LevelCompleteFail::showLevelComplete(const LevelResult& result) {
    SoundManager::PlayFX(SoundManager::FX::LevelComplete);
    ScreenText::set(txt_xp, std::to_string(result.xp));
    ScreenText::set(txt_coins, std::to_string(result.coins));
    ScreenText::set(headCount, std::to_string(result.headShots));
    ScreenText::set(bodyCount, std::to_string(result.bodyShots));
}

// The hint text is not touched here: LevelOutcome writes it when the fail is decided, before the
// screen opens.
void LevelCompleteFail::showLevelFail() {
    SoundManager::PlayFX(SoundManager::FX::LevelFail);
}

void LevelCompleteFail::LevelCompleteFail_ButtonAction(engine::GameObject* btn) {
    OnLevelEndBtnEvent.raise(btn);
}

void LevelCompleteFail::reflect(engine::Reflection<LevelCompleteFail>& r) {
    r.field("txt_xp", &LevelCompleteFail::txt_xp)
        .field("txt_coins", &LevelCompleteFail::txt_coins)
        .field("txt_failHint", &LevelCompleteFail::txt_failHint)
        .field("headCount", &LevelCompleteFail::headCount)
        .field("bodyCount", &LevelCompleteFail::bodyCount)
        .method("showLevelFail", &LevelCompleteFail::showLevelFail)
        .method("LevelCompleteFail_ButtonAction", &LevelCompleteFail::LevelCompleteFail_ButtonAction);
}

RIDGELINE_COMPONENT(LevelCompleteFail, "LevelCompleteFail");

}  // namespace game
