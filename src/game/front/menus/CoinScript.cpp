/*
 * Plays the click and deactivates the game object that carries this component, so it belongs on
 * the object that is to disappear.
 */
#include "game/front/menus/CoinScript.h"

#include "engine/core/GameObject.h"
#include "game/base/sound/SoundManager.h"

namespace game {

void CoinScript::CrossButtonClicked() {
    SoundManager::PlayFX(SoundManager::FX::ButtonClick);
    gameObject().setActive(false);
}

void CoinScript::reflect(engine::Reflection<CoinScript>& r) {
    r.method("CrossButtonClicked", &CoinScript::CrossButtonClicked);
}

RIDGELINE_COMPONENT(CoinScript, "CoinScript");

}  // namespace game
