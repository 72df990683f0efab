/*
 * Writes the HUD's texts and health bar and passes button presses on. Each press leaves as a
 * static event, so whoever listens needs no reference to this object. The figures come the other
 * way, pushed in as ready text, as two bullet counts or as a fill value, and no count is kept
 * here.
 */
#include "game/level/gameplay/GamePlayUIManager.h"

#include "game/level/gameplay/ScreenText.h"

namespace game {

void GamePlayUIManager::ButtonDown(engine::GameObject* obj) {
    OnButtonDown.raise(obj);
}

void GamePlayUIManager::ButtonUp(engine::GameObject* obj) {
    OnButtonUp.raise(obj);
}

void GamePlayUIManager::pauseButtonAction() {
    OnPauseBtnEvent.raise();
}

void GamePlayUIManager::UpdateText(const std::string& str, const std::string& value) {
    if (str == "Ammo") {
        ScreenText::set(clipText, value);
    } else if (str == "Kills") {
        ScreenText::set(killCountText, value);
    } else if (str == "ZoomFactor") {
        ScreenText::set(zoomFactorText, value);
    }
}

// What is left comes before the clip size, the reverse of the parameter order: a clip of 5 with 3
// left reads "3/5". It writes the same text as the "Ammo" key of UpdateText, so the later call
// wins.
void GamePlayUIManager::updateRemainingBullets(int clipSize, int remainingBullets) {
    ScreenText::set(clipText, std::to_string(remainingBullets) + "/" + std::to_string(clipSize));
}

void GamePlayUIManager::UpdateHealthFiller(float value) {
    // The value goes to the image unscaled, so the caller must already have turned health into a
    // fill amount.
    if (engine::Image* filler = healthBarFiller.get()) filler->setFillAmount(value);
}

void GamePlayUIManager::reflect(engine::Reflection<GamePlayUIManager>& r) {
    r.field("clipText", &GamePlayUIManager::clipText)
        .field("killCountText", &GamePlayUIManager::killCountText)
        .field("zoomFactorText", &GamePlayUIManager::zoomFactorText)
        .field("healthBarFiller", &GamePlayUIManager::healthBarFiller)
        .field("healthBar", &GamePlayUIManager::healthBar)
        .field("bloodImage", &GamePlayUIManager::bloodImage)
        .field("mirrorImage", &GamePlayUIManager::mirrorImage)
        .field("_sliderController", &GamePlayUIManager::_sliderController)
        .method("ButtonDown", &GamePlayUIManager::ButtonDown)
        .method("ButtonUp", &GamePlayUIManager::ButtonUp)
        .method("pauseButtonAction", &GamePlayUIManager::pauseButtonAction)
        .method("UpdateHealthFiller", &GamePlayUIManager::UpdateHealthFiller);
}

RIDGELINE_COMPONENT(GamePlayUIManager, "GamePlayUIManager");

}  // namespace game
