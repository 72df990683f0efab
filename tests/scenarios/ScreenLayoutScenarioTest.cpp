/*
 * Takes the game through its menus, dialogs, adverts and gameplay screens, and has the layout
 * checker try each at every screen shape. Screens are reached by pressing buttons as a player
 * would, or by switching a dialog on directly. Faults are collected in the fixture and asserted
 * once in `TearDown`, so one bad screen does not keep the later ones from being checked. Each test
 * has its own fixture, and with it a new game and an empty fault list.
 */
#include "GameplayScenario.h"
#include "MenuScenario.h"
#include "ScenarioPaths.h"
#include "ScreenLayout.h"

#include "engine/core/GameObject.h"
#include "game/base/services/AdOverlay.h"
#include "game/base/services/AdsUtility.h"
#include "game/base/services/ServiceOverlay.h"
#include "game/base/state/Constants.h"
#include "game/level/gameplay/GamePlayManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using SingleSceneTemplate::Constants;
using testing_support::GameHarness;
using namespace menu_scenario;

std::string lineJoined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

// Walks the screens a player can meet and checks each at every shape.
struct ScreenLayoutScenario : ::testing::Test {
    GameHarness game;
    screen_layout::Checker checker;
    std::vector<std::string> faults;

    void check(const std::string& view) {
        // The game moves on while it is checked: one frame runs for each of the twelve shapes and
        // one more after the default size is restored.
        std::vector<std::string> more =
            checker.faultsAtEveryShape(game.world(), view, [this] { game.frame(); });
        faults.insert(faults.end(), more.begin(), more.end());
    }
    // Shows the object at `path` (a dialog, a popup), checks, and hides it again.
    void checkShown(const std::string& view, const std::string& path) {
        engine::GameObject* go = game.find(path);
        // A wrong path fails the test but returns only from this helper, so the remaining dialogs
        // are still checked.
        ASSERT_NE(go, nullptr) << path;
        go->setActive(true);
        game.frame();
        check(view);
        // The object ends up hidden whatever its state was before, so this suits dialogs that are
        // closed to begin with. The frame after it lets the change take effect before the next
        // step.
        go->setActive(false);
        game.frame();
    }
    void TearDown() override {
        // Runs even when an ASSERT ended the test body early, so faults found up to then are still
        // printed.
        EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << lineJoined(faults);
    }
};

TEST_F(ScreenLayoutScenario, EveryMenuScreenAndDialogFitsEveryShape) {
    returningPlayer(game);
    // Stored before the menu scene loads, so the screens visited below start out with this
    // progress.
    game.storeInt(Constants::levelsUnlocked, 4);
    ASSERT_TRUE(game.loadScene(kMenu));
    game.frames(2);
    closeAdvert(game);
    check("main menu");
    checkShown("rating prompt", "/RateUs");
    checkShown("about page", "/AboutUS");
    checkShown("settings", "/HeaderFooter/Settings");
    // The controls tab is reached through real presses, because `checkShown` only switches the
    // settings object itself on.
    ASSERT_TRUE(game.pressPath("/HeaderFooter/Header/Settings Button"));
    ASSERT_TRUE(game.pressPath("/HeaderFooter/Settings/Panel/Controls Tab"));
    check("settings, controls");
    ASSERT_TRUE(game.pressPath("/HeaderFooter/Settings/Panel/Close"));
    checkShown("coin dialog", "/HeaderFooter/Coin Dialog");
    checkShown("welcome bonus", kWelcome);
    checkShown("daily bonus", kDailyBonus);

    // From here the order is fixed: play opens the mode dialog, the day card leads to the store,
    // and continue leads to level selection. Adverts are closed after each press so that the check
    // measures the screen itself.
    ASSERT_TRUE(game.pressPath(kMainMenu + "/Play"));
    closeAdvert(game);
    check("mode dialog");
    ASSERT_TRUE(game.pressPath(kModeDialog + "/Panel/Day Card"));
    closeAdvert(game);
    check("store");
    for (const char* dialog : {"Buy Dialog", "Not Enough Coins", "Gun Purchased"})
        checkShown(std::string("store, ") + dialog, kStore + "/" + dialog);

    ASSERT_TRUE(game.pressPath(kStore + "/Continue"));
    closeAdvert(game);
    check("level selection");
    for (const char* dialog : {"Info Dialog", "Level Locked", "Recommended Gun"})
        checkShown(std::string("level selection, ") + dialog, kLevels + "/" + dialog);
}

TEST_F(ScreenLayoutScenario, EveryAdvertAndServiceDialogFitsEveryShape) {
    returningPlayer(game);
    ASSERT_TRUE(game.loadScene(kMenu));
    game.frames(2);
    closeAdvert(game);
    // The parts are switched on directly, so no advert has to be requested to measure them.
    for (const char* part : {"Interstitial", "Rewarded Video", "Exit Dialog"})
        checkShown(part, "/ServiceOverlay/" + std::string(part));
}

TEST_F(ScreenLayoutScenario, EveryGameplayScreenFitsEveryShape) {
    ASSERT_TRUE(game.startLevelAndWait(0, "day"));
    game.frames(2);
    check("objective screen");
    ASSERT_TRUE(game.press(Constants::TAG_BTN_OBJECTIVE_START));
    game.seconds(2.5);
    check("HUD");
    ASSERT_TRUE(game.press("PauseButton"));
    closeAdvert(game);
    check("pause screen");
    ASSERT_TRUE(game.pressPath(scenario::kPause + "/Panel/Settings Button"));
    check("pause screen, settings");
    ASSERT_TRUE(game.pressPath(scenario::kPause + "/Settings/Panel/Controls Tab"));
    check("pause screen, settings, controls");
    ASSERT_TRUE(game.pressPath(scenario::kPause + "/Settings/Panel/Close"));
    ASSERT_TRUE(game.pressPath(scenario::kPause + "/Panel/Resume"));

    game::GamePlayManager* gpm = game::GamePlayManager::gpm.get();
    ASSERT_NE(gpm, nullptr);
    // Only the screen object is shown; the level has not been failed, which lets the same game
    // complete it further down.
    gpm->_levelFailScript->gameObject().setActive(true);
    // The longest hint there is.
    std::string hint;
    // The loop treats OTHER_ANIMAL as the last hint and expects the values to run from 0 without
    // gaps. A hint added after it would not be measured.
    for (int h = 0; h <= static_cast<int>(Constants::LevelFailHintEnum::OTHER_ANIMAL); ++h) {
        std::string t = Constants::LevelFailHintTexts(static_cast<Constants::LevelFailHintEnum>(h));
        // Length is counted in bytes, not drawn width, and the first of two equally long hints is
        // kept.
        if (t.size() > hint.size()) hint = t;
    }
    gpm->_levelFailScript->txt_failHint->setText(hint);
    // The banner is asked for by hand, since showing the screen object directly does not go
    // through a level outcome.
    game::AdsUtility::showBigBanner(game::AdsUtility::BigBannerPosition::Right);
    game.frame();
    check("level fail with its banner");
    // Hidden again before the level is completed, so that the two result screens are not up
    // together.
    gpm->_levelFailScript->gameObject().setActive(false);
    scenario::completeLevel(game);
    check("level complete with its banner");
}

TEST_F(ScreenLayoutScenario, TheSplashAndLoadingScreensFitEveryShape) {
    ASSERT_TRUE(game.loadScene("SplashScene"));
    game.frame();
    check("splash");
    // Loaded directly, without a level start behind it, so the screen can be measured on its own.
    ASSERT_TRUE(game.loadScene("LoadingScene"));
    game.frame();
    check("loading");
}

}  // namespace
