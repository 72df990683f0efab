/*
 * Covers what happens when a level ends: rewards and unlocks on the complete screen, where its
 * Next button leads, Retry and Home on the fail screen, and the gun falling silent after a
 * predator's attack. Each test, and each row of a table, builds its own harness, starts a level,
 * presses START and then brings about the end through a helper or by setting the state directly.
 * The results are read from the stored values, the screen texts, the log and the session's next
 * level and scene. Stored values must be set before the level starts.
 */
#include "GameplayScenario.h"
#include "ScenarioPaths.h"
#include "support/GameHarness.h"

#include "game/base/state/Constants.h"
#include "game/base/state/EconomyManager.h"
#include "game/base/state/SessionManager.h"
#include "game/level/gameplay/GamePlayManager.h"
#include "game/level/gameplay/LevelScript.h"
#include "game/world/weapon/WeaponBehavior.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using SingleSceneTemplate::Constants;
using SingleSceneTemplate::EconomyManager;
using testing_support::GameHarness;
using namespace scenario;

struct Unlocks {
    int day, snow, night;
    bool operator==(const Unlocks&) const = default;
};

// Lets GoogleTest print both sets of counters when a comparison fails, instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Unlocks& u) {
    return os << "{day " << u.day << ", snow " << u.snow << ", night " << u.night << "}";
}

Unlocks stored(GameHarness& game) {
    return {game.storedInt(Constants::levelsUnlocked), game.storedInt(Constants::UnlockedSnowLevels),
            game.storedInt(Constants::UNlockedNightLevels)};
}

TEST(LevelEndScenario, TheCompleteScreenPaysAndUnlocksOnlyTheModeBeingPlayed) {
    struct Case {
        const char* mode;
        int level;
        Unlocks before;
        Unlocks after;
        const char* logLine;
    };
    // In these rows a counter rises only when the level played equals it: day level 3 with 3
    // stored gives 4, while day level 1 with 4 stored stays at 4. The counters of the other two
    // modes keep their values in each row.
    const Case cases[] = {
        {"day", 3, {3, 1, 1}, {4, 1, 1}, nullptr},
        {"day", 1, {4, 0, 0}, {4, 0, 0}, nullptr},
        {"snow", 2, {5, 2, 0}, {5, 3, 0}, "SnowMod Completed"},
        {"snow", 0, {5, 2, 0}, {5, 2, 0}, "SnowMod Completed"},
        {"night", 0, {9, 0, 0}, {9, 0, 1}, "NightMod Completed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " level " + std::to_string(c.level));
        GameHarness game;
        game.storeInt(Constants::levelsUnlocked, c.before.day);
        game.storeInt(Constants::UnlockedSnowLevels, c.before.snow);
        game.storeInt(Constants::UNlockedNightLevels, c.before.night);
        // The starting balances are not zero, so a reward that replaced the stored value instead
        // of adding to it would be noticed.
        game.storeInt(Constants::coins, 1000);
        game.storeInt(Constants::xp, 50);
        game.storeInt(Constants::kills, 7);
        ASSERT_TRUE(game.startLevelAndWait(c.level, c.mode));
        ASSERT_TRUE(game.press(Constants::TAG_BTN_OBJECTIVE_START));
        // Two different figures, so that head and body shots swapped on the screen would show.
        game::GamePlayManager::gpm->outcome().headShotCount = 2;
        game::GamePlayManager::gpm->outcome().bodyShotCount = 1;
        // More targets down than asked for: the objective's figure is what is added.
        game::GamePlayManager::gpm->_currentLevelScript->killCount = EconomyManager::killCount(c.level) + 2;
        completeLevel(game);

        EXPECT_EQ(stored(game), c.after);
        EXPECT_EQ(game.storedInt(Constants::coins), 1000 + EconomyManager::coins(c.level));
        EXPECT_EQ(game.storedInt(Constants::xp), 50 + EconomyManager::xp(c.level));
        EXPECT_EQ(game.storedInt(Constants::kills), 7 + EconomyManager::killCount(c.level));
        // The screen shows what this level earned, while the store checked above holds the new
        // total.
        EXPECT_EQ(game.text(kComplete + "/Panel/Coins"), std::to_string(EconomyManager::coins(c.level)));
        EXPECT_EQ(game.text(kComplete + "/Panel/XP"), std::to_string(EconomyManager::xp(c.level)));
        EXPECT_EQ(game.text(kComplete + "/Panel/HeadShots"), "2");
        EXPECT_EQ(game.text(kComplete + "/Panel/BodyShots"), "1");
        // Both log lines are checked in each row, so a snow win must not report night as well. The
        // null test comes first because a std::string must not be built from the null pointer of
        // the day rows.
        EXPECT_EQ(game.logged("SnowMod Completed"),
                  c.logLine && std::string(c.logLine) == "SnowMod Completed");
        EXPECT_EQ(game.logged("NightMod Completed"),
                  c.logLine && std::string(c.logLine) == "NightMod Completed");
    }
}

TEST(LevelEndScenario, NextAfterTheFirstLevelGoesStraightToTheSecond) {
    GameHarness game;
    ASSERT_TRUE(game.startLevelAndWait(0, "day"));
    ASSERT_TRUE(game.press(Constants::TAG_BTN_OBJECTIVE_START));
    completeLevel(game);
    ASSERT_TRUE(game.press(Constants::TAG_BTN_LVLEND_NEXT));
    // The session already points at the next level before the loading scene has appeared.
    EXPECT_EQ(game::SessionManager::currentLevelNumber(), 1);
    EXPECT_EQ(game::SessionManager::loadingSceneIndex(), Constants::SceneNameEnum::GamePlayScene);
    ASSERT_TRUE(game.waitForScene(kLoading));
    ASSERT_TRUE(game.waitForScene(kGameplay));
    game.frame();
    EXPECT_TRUE(game.isActive(levelPath(1)));
    EXPECT_FALSE(game.isActive(levelPath(0)));
    EXPECT_FALSE(game.logged("no scene named 'MenuScene'"));
}

TEST(LevelEndScenario, NextAfterAnyOtherLevelGoesBackToTheMenu) {
    struct Case {
        int level;
        int next;
    };
    // An ordinary level moves on by one, 5 to 6, while 19 wraps round to 0.
    for (const Case& c : {Case{5, 6}, Case{19, 0}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        GameHarness game;
        ASSERT_TRUE(game.startLevelAndWait(c.level, "day"));
        ASSERT_TRUE(game.press(Constants::TAG_BTN_OBJECTIVE_START));
        completeLevel(game);
        ASSERT_TRUE(game.press(Constants::TAG_BTN_LVLEND_NEXT));
        EXPECT_EQ(game::SessionManager::currentLevelNumber(), c.next);
        EXPECT_EQ(game::SessionManager::loadingSceneIndex(), Constants::SceneNameEnum::MenuScene);
        ASSERT_TRUE(game.waitForScene(kLoading));
        // Waits for any scene other than the loading one, so if the wrong scene opens the
        // comparison below names it instead of timing out.
        ASSERT_TRUE(game.stepUntil([&] { return game.activeScene() != kLoading; }));
        EXPECT_EQ(game.activeScene(), "MenuScene");
    }
}

TEST(LevelEndScenario, RetryAndHomeFromTheFailScreen) {
    struct Case {
        const std::string& button;
        Constants::SceneNameEnum next;
    };
    for (const Case& c : {Case{Constants::TAG_BTN_LVLEND_RETRY, Constants::SceneNameEnum::GamePlayScene},
                          Case{Constants::TAG_BTN_LVLEND_HOME, Constants::SceneNameEnum::MenuScene}}) {
        SCOPED_TRACE(c.button);
        GameHarness game;
        ASSERT_TRUE(game.startLevelAndWait(4, "day"));
        ASSERT_TRUE(game.press(Constants::TAG_BTN_OBJECTIVE_START));
        // The failure is staged: the flag is raised and the fail screen switched on by hand. The
        // button has to clear the flag again, and unlike Next it leaves the level number as it
        // was.
        game::SessionManager::LEVEL_END() = true;
        game::GamePlayManager::gpm->_levelFailScript->gameObject().setActive(true);
        ASSERT_TRUE(game.press(c.button));
        EXPECT_FALSE(game::SessionManager::LEVEL_END());
        EXPECT_EQ(game::SessionManager::loadingSceneIndex(), c.next);
        EXPECT_EQ(game::SessionManager::currentLevelNumber(), 4);
        EXPECT_TRUE(game.waitForScene(kLoading));
        // Leaving a level from its end screen pays nothing more.
        EXPECT_EQ(game.storedInt(Constants::coins), 0);
    }
}

// Shared by the whole file because the handler is a plain function with no object to count in; a
// test has to set it to zero before subscribing.
int shotsFired = 0;
void countShot() {
    ++shotsFired;
}

// Level 9's big cats: the first one's charge reaches the player.
TEST(LevelEndScenario, AfterAPredatorsAttackTheGunIsPutAwayUntilTheFailScreen) {
    GameHarness game;
    ASSERT_TRUE(game.startLevelAndWait(9, "day"));
    ASSERT_TRUE(game.press(Constants::TAG_BTN_OBJECTIVE_START));
    game::GamePlayManager* gpm = game::GamePlayManager::gpm.get();
    ASSERT_NE(gpm, nullptr);
    ASSERT_FALSE(gpm->_currentLevelScript->_animals.empty());
    shotsFired = 0;
    game::WeaponBehavior::onFireOneShot.add(&countShot);
    // Shows that the gun and the counter work. Without this shot, an unchanged count after the
    // attack would prove nothing.
    ASSERT_TRUE(game.press("FireButton"));
    game.seconds(2.5);
    EXPECT_EQ(shotsFired, 1) << "the gun fires before the attack";
    // Calls the handler directly with the first cat instead of waiting for its charge, which is
    // why the list must not be empty.
    gpm->OnPlayerDeath_AK(gpm->_currentLevelScript->_animals.front().get());
    game.seconds(0.5);
    // The result is ignored on purpose: whether or not the button can still be pressed, what
    // counts is that no shot follows.
    game.press("FireButton");
    game.seconds(1.0);
    EXPECT_EQ(shotsFired, 1) << "a dead player does not fire";
    game.seconds(1.0);
    EXPECT_TRUE(gpm->_levelFailScript->gameObject().activeInHierarchy());
    game::WeaponBehavior::onFireOneShot.remove(&countShot);
}

}  // namespace
