/*
 * Fills the end screens and, on a win, banks the reward. showLevelComplete writes the reward and
 * shot counts to the texts and then commits coins, XP and kills together with the mode unlock,
 * while showLevelFail only plays its sound. Each call of showLevelComplete commits the reward
 * again, so it must run once per finished level; LevelOutcome sees to that with its LEVEL_END
 * flag.
 */
#include "game/gameplay/LevelCompleteFail.h"

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/gameplay/ModeUnlock.h"
#include "game/gameplay/ScreenText.h"
#include "game/gameplay/Wallet.h"
#include "game/menus/SoundManager.h"
#include "game/state/Constants.h"
#include "game/state/EconomyManager.h"
#include "game/state/SessionManager.h"

#include <string>

namespace game {

namespace {

using SingleSceneTemplate::Constants;
using SingleSceneTemplate::EconomyManager;

}  // namespace

void LevelCompleteFail::showLevelComplete() {
    SoundManager::PlayFX(SoundManager::FX::LevelComplete);
    const int level = SessionManager::currentLevelNumber();
    // The same two values go to the texts and to the commit below, so the screen shows what is
    // paid.
    const int xp = EconomyManager::xp(level);
    const int coins = EconomyManager::coins(level);
    ScreenText::set(txt_xp, std::to_string(xp));
    ScreenText::set(txt_coins, std::to_string(coins));
    // Without a manager the two shot counts keep the text they had; the reward does not depend on
    // them.
    if (GamePlayManager* gpm = GamePlayManager::gpm.get()) {
        ScreenText::set(headCount, std::to_string(gpm->headShotCount));
        ScreenText::set(bodyCount, std::to_string(gpm->bodyShotCount));
    }
    // The mode only selects a debug line here and has no effect on the reward.
    const int mode = engine::settings().getInt(Constants::MOD_SELECTED, 0);
    if (mode == 1) engine::log::debug("SnowMod Completed");
    if (mode == 2) engine::log::debug("NightMod Completed");
    // One transaction: a crash part-way must not keep the coins and lose the XP, kills or unlock (and a
    // replay would then pay the coins twice).
    Wallet::commit({coins, xp, EconomyManager::killCount(level)},
                   [level](engine::SettingsStore& store) { ModeUnlock::raiseIfHighest(store, level); });
}

void LevelCompleteFail::showLevelFail() {
    SoundManager::PlayFX(SoundManager::FX::LevelFail);
}

void LevelCompleteFail::LevelCompleteFail_ButtonAction(engine::GameObject* btn) {
    OnLevelEndBtnEvent.raise(btn);
}

// txt_failHint is wired here but filled by LevelOutcome::setFailHint, before the fail screen is
// shown.
void LevelCompleteFail::reflect(engine::Reflection<LevelCompleteFail>& r) {
    r.field("txt_xp", &LevelCompleteFail::txt_xp)
        .field("txt_coins", &LevelCompleteFail::txt_coins)
        .field("txt_failHint", &LevelCompleteFail::txt_failHint)
        .field("headCount", &LevelCompleteFail::headCount)
        .field("bodyCount", &LevelCompleteFail::bodyCount)
        .method("showLevelComplete", &LevelCompleteFail::showLevelComplete)
        .method("showLevelFail", &LevelCompleteFail::showLevelFail)
        .method("LevelCompleteFail_ButtonAction", &LevelCompleteFail::LevelCompleteFail_ButtonAction);
}

RIDGELINE_COMPONENT(LevelCompleteFail, "LevelCompleteFail");

}  // namespace game
