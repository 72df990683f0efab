/*
 * Checks the level selection inside the real menu scene: which levels are locked, what a press on
 * a level leads to, and when an advert or an analytics event goes out. openLevels() prepares the
 * settings and the static session state, then loads the scene straight onto this screen. Some
 * tests press buttons by tag, while others call the component through screen() to reach one step
 * directly. Level indices count from 0 in the code and in the unlock counters, but from 1 in
 * object names, tags and events.
 */
#include "game/front/menus/SceneWorld.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "game/base/sound/SoundManager.h"
#include "game/base/state/Constants.h"
#include "game/base/state/SessionManager.h"
#include "game/front/menus/GameManager.h"
#include "game/front/menus/LevelSelection.h"

#include <string>

using game::SessionManager;
using SingleSceneTemplate::Constants;

namespace {

constexpr const char* kScreen = "Menu Canvas/Level Selection";

struct LevelSelectionTest : scene_world::SceneWorld {
    // Mode 0 is Day, 1 is Snow and 2 is Night. The settings and the screen number must be in place
    // before load(), because the scene reads them as it opens.
    void openLevels(int mode) {
        storeInt(Constants::WELCOME_BONUS, 1);
        storeInt("DAILY_BONUS_DONT_SHOW_AGAIN", 0);
        storeInt(Constants::rateUs, 1);
        storeInt(Constants::MOD_SELECTED, mode);
        SessionManager::screenNo() = 1;
        load("MenuScene");
        closeAdvert();
        // The click voice loops here, so a test can tell whether a press played it.
        clickVoice()->setLoop(true);
        clickVoice()->stop();
    }
    engine::AudioSource* clickVoice() { return game::SoundManager::Instance->buttonClick.get(); }
    // Reading also resets: the voice is stopped, so a second call without a new click returns
    // false.
    bool clicked() {
        const bool playing = clickVoice()->isPlaying();
        clickVoice()->stop();
        return playing;
    }
    // Takes an index from 0: locked(4) looks for the lock under "Level 5".
    bool locked(int level) {
        return shown(std::string(kScreen) + "/Levels/Level " + std::to_string(level + 1) + "/Lock");
    }
    bool pressLevel(int level) { return press("TAG_BTN_LEVEL_" + std::to_string(level + 1)); }
    // Asked for, or already switched to the loading scene.
    bool levelStarting() {
        return SessionManager::loadingSceneIndex() == SessionManager::SceneNameEnum::GamePlayScene &&
               (scenes().hasPendingLoad() || scenes().activeScene() == "LoadingScene");
    }
    // Screen changes are GameManager's; without it a test sees only the level selection's own work.
    void withoutGameManager() {
        find("GameManager")->getComponent<SingleSceneTemplate::GameManager>()->setEnabled(false);
    }
    SingleSceneTemplate::LevelSelection* screen() {
        return find(kScreen)->getComponent<SingleSceneTemplate::LevelSelection>();
    }
};

// With nothing stored the counters read as 0, which opens index 0 and leaves 1 to 19 locked.
TEST_F(LevelSelectionTest, AnEmptySaveOpensOnlyTheFirstLevelOfEachMode) {
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        restart();
        openLevels(mode);
        EXPECT_FALSE(locked(0));
        for (int level = 1; level < 20; ++level) EXPECT_TRUE(locked(level)) << level;
        // A locked level still takes the press, but it answers with the notice and no click sound.
        // The notice's own button does click.
        ASSERT_TRUE(pressLevel(1));
        EXPECT_TRUE(shown(std::string(kScreen) + "/Level Locked"));
        EXPECT_FALSE(clicked());
        EXPECT_FALSE(levelStarting());
        ASSERT_TRUE(press("TAG_BTN_LEVEL_LOCKED_OK"));
        EXPECT_FALSE(shown(std::string(kScreen) + "/Level Locked"));
        EXPECT_TRUE(clicked());
    }
}

// The counter is the highest open index, not a number of levels: Snow at 2 opens indices 0, 1 and
// 2 and locks 3. Day at 20 lies past the last index, 19, and simply opens them all.
TEST_F(LevelSelectionTest, EachModeFollowsItsOwnCounterAndTheLastLevelCanBeOpen) {
    storeInt(Constants::levelsUnlocked, 20);
    storeInt(Constants::UnlockedSnowLevels, 2);
    openLevels(1);
    for (int level = 0; level < 20; ++level) EXPECT_EQ(locked(level), level > 2) << level;
    restart();
    openLevels(0);
    for (int level = 0; level < 20; ++level) EXPECT_FALSE(locked(level)) << level;
}

TEST_F(LevelSelectionTest, LocksFollowAModeChangeWithinOneVisit) {
    storeInt(Constants::levelsUnlocked, 5);
    openLevels(0);
    EXPECT_FALSE(locked(5));
    EXPECT_TRUE(locked(6));

    // Over to the main menu, Snow, and back through the store to the levels.
    storeInt(Constants::MOD_SELECTED, 1);
    engine::GameObject* levels = find(kScreen);
    // Hiding and showing the screen stands in for leaving and returning. The locks must be worked
    // out again at that point and not just once per scene.
    levels->setActive(false);
    levels->setActive(true);
    for (int level = 1; level < 20; ++level) EXPECT_TRUE(locked(level)) << level;
    ASSERT_TRUE(pressLevel(2));
    EXPECT_TRUE(shown(std::string(kScreen) + "/Level Locked"));
}

// The alternation is kept in the settings: the first request stores 1 and shows nothing, the
// second shows an advert even after a restart, and the third shows nothing again.
TEST_F(LevelSelectionTest, EverySecondStartRequestShowsAnInterstitialAcrossRuns) {
    storeInt(Constants::levelsUnlocked, 3);
    openLevels(0);
    // GameManager's screen changes ask for adverts too, and those would blur the count.
    withoutGameManager();
    const auto requests = [&] { return interstitialRequests().size(); };
    const std::size_t atStart = requests();
    screen()->buttonClick(2);
    EXPECT_EQ(requests(), atStart);
    EXPECT_EQ(storedInt(SingleSceneTemplate::LevelSelection::IS_ALTERNATE_LS_AD), 1);

    restart();
    openLevels(0);
    withoutGameManager();
    // Counted afresh after the restart, because opening the menu may itself have asked for an
    // advert.
    const std::size_t afterRestart = requests();
    screen()->buttonClick(2);
    EXPECT_EQ(requests(), afterRestart + 1) << "the second request overall";
    screen()->buttonClick(2);
    EXPECT_EQ(requests(), afterRestart + 1);
}

TEST_F(LevelSelectionTest, StartRequestsAreReportedPerModeAndLevelNumber) {
    struct Case {
        int mode;
        int level;
        const char* event;
    };
    for (const Case& c : {Case{0, 0, "User_DayMod_LevelStarted_1"}, Case{1, 1, "User_SnowMod_LevelStarted_2"},
                          Case{2, 3, "User_NightMod_LevelStarted_4"}}) {
        SCOPED_TRACE(c.event);
        restart();
        // At 19 all twenty levels of a mode are open, so no lock gets in the way of the press.
        storeInt(Constants::levelsUnlocked, 19);
        storeInt(Constants::UnlockedSnowLevels, 19);
        storeInt(Constants::UNlockedNightLevels, 19);
        openLevels(c.mode);
        ASSERT_TRUE(pressLevel(c.level));
        EXPECT_EQ(analyticsEvents().back(), c.event);
        // The session keeps the index while the event carries index plus one: level 3 in Night
        // mode is reported as 4.
        EXPECT_EQ(SessionManager::currentLevelNumber(), c.level);
        EXPECT_TRUE(levelStarting());
    }
}

TEST_F(LevelSelectionTest, AGunBelowTheRecommendationOffersTheStoreInstead) {
    // Level index 9 recommends sniper gun 3.
    storeInt(Constants::levelsUnlocked, 9);
    openLevels(0);
    // Set after the scene has loaded, so that opening the menu cannot replace the choice. Gun 2 is
    // one below what this level recommends.
    SessionManager::currentSelectedGunIndex() = 2;
    ASSERT_TRUE(pressLevel(9));
    EXPECT_FALSE(levelStarting());
    EXPECT_TRUE(shown(std::string(kScreen) + "/Recommended Gun"));
    EXPECT_TRUE(shown(std::string(kScreen) + "/Side Panel/Unequipped"));
    EXPECT_TRUE(shown(std::string(kScreen) + "/Side Panel/Buy"));
    EXPECT_FALSE(shown(std::string(kScreen) + "/Side Panel/Equipped"));
    EXPECT_NE(text(std::string(kScreen) + "/Recommended Gun/Panel/Message").find("Falcon 7mm"),
              std::string::npos);
    EXPECT_TRUE(shown(std::string(kScreen) + "/Side Panel/Predator Hunt"));
    EXPECT_FALSE(shown(std::string(kScreen) + "/Side Panel/Deer Hunt"));

    ASSERT_TRUE(press("TAG_BTN_RECOMMENDED_STORE"));
    EXPECT_EQ(SessionManager::screenNo(), 2);
    EXPECT_TRUE(shown("Menu Canvas/Store"));

    // The same level with exactly the recommended gun: equal is enough, and the level starts.
    SessionManager::currentSelectedGunIndex() = 3;
    SessionManager::screenNo() = 1;
    // Changing the screen number does not switch the view by itself. The message makes GameManager
    // show the level selection again after the visit to the store.
    find("GameManager")->sendMessage("ShowScreen");
    screen()->LevelClicked(9);
    EXPECT_TRUE(shown(std::string(kScreen) + "/Side Panel/Equipped"));
    EXPECT_FALSE(shown(std::string(kScreen) + "/Side Panel/Unequipped"));
    EXPECT_TRUE(levelStarting());
}

// Gun 1 is below the recommendation for index 9, yet PlayClicked() starts the level. It takes the
// level from the session and reports no event, unlike a press on the level itself.
TEST_F(LevelSelectionTest, PlayClickedSkipsTheGunCheck) {
    storeInt(Constants::levelsUnlocked, 9);
    openLevels(0);
    SessionManager::currentSelectedGunIndex() = 1;
    SessionManager::currentLevelNumber() = 9;
    const std::size_t events = analyticsEvents().size();
    screen()->PlayClicked();
    EXPECT_TRUE(levelStarting());
    EXPECT_EQ(analyticsEvents().size(), events);
}

TEST_F(LevelSelectionTest, TheHeadingFollowsTheChosenLevelsKindOfHunt) {
    storeInt(Constants::levelsUnlocked, 19);
    openLevels(0);
    struct Case {
        int level;
        const char* heading;
    };
    // Deer Hunt comes last, so its heading has to return after the other two and cannot pass just
    // by being the one shown at first.
    for (const Case& c : {Case{2, "Wild Hunt"}, Case{3, "Predator Hunt"}, Case{0, "Deer Hunt"}}) {
        SCOPED_TRACE(c.heading);
        screen()->LevelClicked(c.level);
        for (const char* h : {"Deer Hunt", "Wild Hunt", "Predator Hunt"}) {
            EXPECT_EQ(shown(std::string(kScreen) + "/Side Panel/" + h), std::string(h) == c.heading) << h;
        }
    }
}

}  // namespace
