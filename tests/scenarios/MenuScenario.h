#pragma once

#include "support/GameHarness.h"

#include "engine/ui/Button.h"
#include "game/base/services/AdOverlay.h"
#include "game/base/services/ServiceOverlay.h"
#include "game/base/state/Constants.h"

#include <string>

// What the menu scenarios share: where the menu keeps its screens, and the steps a player takes past
// what covers them.
namespace menu_scenario {

inline const std::string kMenu = "MenuScene";
inline const std::string kMainMenu = "/Menu Canvas/Main Menu";
inline const std::string kModeDialog = "/Menu Canvas/Main Menu/Mode Dialog";
inline const std::string kLevels = "/Menu Canvas/Level Selection";
inline const std::string kStore = "/Menu Canvas/Store";
inline const std::string kWelcome = "/Popups/Welcome Bonus";
inline const std::string kDailyBonus = "/Popups/Daily Bonus/Daily Bonus Popup";

// Waits until the full-screen advert may be closed, then closes it; false when none is up.
inline bool closeAdvert(testing_support::GameHarness& game) {
    auto* overlay = game::ServiceOverlay::component<game::AdOverlay>();
    if (!overlay || !overlay->interstitialShowing()) return false;
    game.stepUntil([&] { return overlay->interstitialClose->interactable; }, 5);
    return game.press("TAG_BTN_AD_CLOSE") && !overlay->interstitialShowing();
}

// A returning player with no popup due, so a scenario sees only what it sets up.
inline void returningPlayer(testing_support::GameHarness& game) {
    using SingleSceneTemplate::Constants;
    game.storeInt(Constants::WELCOME_BONUS, 1);
    game.storeInt(Constants::rateUs, 1);
    game.storeInt("DAILY_BONUS_DONT_SHOW_AGAIN", 0);
}

inline std::string levelTag(int index) {
    return "TAG_BTN_LEVEL_" + std::to_string(index + 1);
}

}  // namespace menu_scenario
