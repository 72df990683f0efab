/*
 * Walks a player through the menu by pressing tagged buttons, and checks after the steps which
 * screen is up and what was saved. Saved values and session state are set first, then the menu is
 * opened and its advert closed, and only then are buttons pressed. Stored gun and level numbers
 * count from 0, while button tags and the weapon in play count from 1, so the same gun appears
 * under two numbers.
 */
#include "GameplayScenario.h"
#include "MenuScenario.h"

#include "engine/ui/Button.h"
#include "game/base/state/Constants.h"
#include "game/base/state/SessionManager.h"
#include "game/level/gameplay/GamePlayManager.h"
#include "kit/WeaponRack.h"

#include <gtest/gtest.h>

namespace {

using game::SessionManager;
using SingleSceneTemplate::Constants;
using testing_support::GameHarness;
using namespace menu_scenario;

// Opening the menu is left to each test, because coins, unlocked levels and the screen to open
// must be set before the scene loads and reads them.
struct MenuFlowScenario : ::testing::Test {
    GameHarness game;

    void openMenu() {
        returningPlayer(game);
        ASSERT_TRUE(game.loadScene(kMenu));
        game.frame();
        closeAdvert(game);
    }
    // A card that is not found counts as not interactable. A false answer therefore proves a
    // locked card only together with a check that the card is there, as the look at its Lock child
    // gives.
    bool interactable(const std::string& tag) {
        engine::GameObject* go = game.find(kModeDialog + "/Panel/" + tag);
        return go && go->getComponent<engine::Button>()->interactable;
    }
};

TEST_F(MenuFlowScenario, FromTheMainMenuThroughTheStoreIntoALevelAndOnToTheNext) {
    // Enough for the second gun and little more: its price of 1500 leaves the 100 checked below.
    game.storeInt(Constants::coins, 1600);
    openMenu();
    ASSERT_TRUE(game.press(Constants::TAG_BTN_MMPLAY));
    ASSERT_TRUE(game.isActive(kModeDialog));
    EXPECT_TRUE(game.isActive(kModeDialog + "/Panel/Snow Card/Lock"));
    EXPECT_FALSE(interactable("Snow Card"));

    ASSERT_TRUE(game.press("TAG_BTN_MODE_DAY"));
    EXPECT_EQ(game.storedInt(Constants::MOD_SELECTED, -1), 0);
    ASSERT_TRUE(game.isActive(kStore));

    // Gun number 2: bought, paid for, owned, and not equipped until the player says so.
    ASSERT_TRUE(game.press(Constants::TAG_BTN_STORE_NEXT_WEPN));
    ASSERT_TRUE(game.press("TAG_BTN_STORE_BUY"));
    ASSERT_TRUE(game.press("TAG_BTN_STORE_BUY_YES"));
    EXPECT_EQ(game.storedInt(Constants::coins), 100);
    EXPECT_EQ(game.text("/HeaderFooter/Header/Coins/Value"), "100");
    // The key ends in the index from 0, so gun number 2 is stored under 1.
    EXPECT_EQ(game.storedInt("KEY_WEAPON_PURCHASED1"), 1);
    // Buying must not equip: the stored index stays at 0, the first gun.
    EXPECT_EQ(game.storedInt(Constants::KEY_EQUIPED_WEAPON), 0);
    EXPECT_TRUE(game.isActive(kStore + "/Equip"));
    ASSERT_TRUE(game.press("TAG_BTN_STORE_PURCHASED_OK"));

    ASSERT_TRUE(game.press("TAG_BTN_STCONTINUE"));
    ASSERT_TRUE(game.isActive(kLevels));
    // Index 1 is the button of level 2. Nothing has been completed yet, so the press brings up the
    // locked notice and the menu scene stays.
    ASSERT_TRUE(game.press(levelTag(1)));
    EXPECT_TRUE(game.isActive(kLevels + "/Level Locked"));
    EXPECT_EQ(game.activeScene(), kMenu);
    ASSERT_TRUE(game.press("TAG_BTN_LEVEL_LOCKED_OK"));

    ASSERT_TRUE(game.press(levelTag(0)));
    EXPECT_EQ(game.activeScene(), "LoadingScene");
    ASSERT_TRUE(game.waitForScene("GamePlayScene"));
    game.frame();
    EXPECT_EQ(SessionManager::currentLevelNumber(), 0);
    // The weapon in play is one above the stored index, so equipped 0 gives 1 here.
    EXPECT_EQ(game::GamePlayManager::gpm->playerWeapons->firstWeapon, 1) << "the equipped sniper rifle";

    scenario::completeLevel(game);
    // Completing index 0 raises the count from 0 to 1, which opens the level that was refused
    // earlier and that NEXT now enters.
    EXPECT_EQ(game.storedInt(Constants::levelsUnlocked), 1);
    ASSERT_TRUE(game.press(Constants::TAG_BTN_LVLEND_NEXT));
    ASSERT_TRUE(game.waitForScene("LoadingScene"));
    ASSERT_TRUE(game.waitForScene("GamePlayScene"));
    EXPECT_EQ(SessionManager::currentLevelNumber(), 1);
}

TEST_F(MenuFlowScenario, AGunBelowTheRecommendationSendsThePlayerToTheStoreFirst) {
    // Level index 5 recommends sniper gun 2; gun 2 is owned but the first one is equipped.
    game.storeInt(Constants::levelsUnlocked, 5);
    game.storeInt("KEY_WEAPON_PURCHASED1", 1);
    // Makes the menu open on the level selection instead of the main menu, so it must be set
    // before the scene is loaded.
    SessionManager::screenNo() = 1;
    openMenu();
    ASSERT_TRUE(game.isActive(kLevels));
    ASSERT_TRUE(game.press(levelTag(5)));
    // The level itself is unlocked; what holds the player in the menu is the equipped gun alone.
    EXPECT_EQ(game.activeScene(), kMenu);
    EXPECT_TRUE(game.isActive(kLevels + "/Recommended Gun"));
    EXPECT_NE(game.text(kLevels + "/Recommended Gun/Panel/Message").find("Stalker 308"), std::string::npos);

    ASSERT_TRUE(game.press("TAG_BTN_RECOMMENDED_STORE"));
    ASSERT_TRUE(game.isActive(kStore));
    // Going to the store can bring up an advert of its own. When none is up the call does nothing,
    // so its result is not checked.
    closeAdvert(game);
    ASSERT_TRUE(game.press("TAG_BTN_STORE_GUN_2"));
    ASSERT_TRUE(game.press("TAG_BTN_STORE_EQUIP"));
    // The button counts from 1 and the save from 0, so GUN_2 is stored as 1 and arrives in the
    // level as weapon 2.
    EXPECT_EQ(game.storedInt(Constants::KEY_EQUIPED_WEAPON), 1);
    ASSERT_TRUE(game.press("TAG_BTN_STCONTINUE"));
    // The same press as before, now let through because the recommended gun is equipped.
    ASSERT_TRUE(game.press(levelTag(5)));
    ASSERT_TRUE(game.waitForScene("GamePlayScene"));
    game.frame();
    EXPECT_EQ(SessionManager::currentLevelNumber(), 5);
    EXPECT_EQ(game::GamePlayManager::gpm->playerWeapons->firstWeapon, 2);
}

TEST_F(MenuFlowScenario, HomeFromALevelComesBackToTheMainMenu) {
    ASSERT_TRUE(game.startLevelAndWait(0, "day"));
    ASSERT_TRUE(game.press(Constants::TAG_BTN_OBJECTIVE_START));
    ASSERT_TRUE(game.press("PauseButton"));
    ASSERT_TRUE(game.press(Constants::TAG_BTN_PAUSE_HOME));
    ASSERT_TRUE(game.waitForScene(kMenu));
    game.frame();
    // The level was started without passing through the menu, so this also shows that home leads
    // to the main menu and not to a screen visited before.
    EXPECT_TRUE(game.isActive(kMainMenu));
    EXPECT_FALSE(game.isActive(kStore));
}

}  // namespace
