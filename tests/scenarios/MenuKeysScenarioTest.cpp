/*
 * Plays with the keyboard alone and checks that a key does what the screen in front calls for:
 * Space starts a level or fires, Escape pauses, resumes or goes back, Enter presses the main
 * button. Keys go through the scripted input, down in one frame and up in the next, and frames are
 * then run so the game can answer. Shots are counted through the weapon's event, which shows
 * whether a key meant for a screen also reached the gun.
 */
#include "GameplayScenario.h"
#include "MenuScenario.h"
#include "ScenarioPaths.h"

#include "engine/input/ScriptedInput.h"
#include "engine/ui/UiSystem.h"
#include "game/base/state/Constants.h"
#include "game/base/state/SessionManager.h"
#include "game/level/gameplay/GamePlayManager.h"
#include "game/world/weapon/WeaponBehavior.h"

#include <gtest/gtest.h>

namespace {

using SingleSceneTemplate::Constants;
using testing_support::GameHarness;

struct KeyShots : ::testing::Test {
    GameHarness game;
    int shots = 0;

    // The event is shared by all weapons and is not part of this fixture, so the handler must be
    // taken off again in TearDown. Left in place, it would call into a fixture that no longer
    // exists.
    void SetUp() override { game::WeaponBehavior::onFireOneShot.add(this, &KeyShots::shot); }
    void TearDown() override { game::WeaponBehavior::onFireOneShot.remove(this, &KeyShots::shot); }
    void shot() { ++shots; }

    // Queues the press and the release for two successive frames. The three frames run both and
    // leave one more for the result to appear.
    void tap(const std::string& key) {
        game.input().press(key).nextFrame().release(key);
        game.frames(3);
    }
};

TEST_F(KeyShots, SpaceStartsTheLevelEscapePausesAndResumesAndOnlyThenDoesSpaceFire) {
    ASSERT_TRUE(game.startLevelAndWait(0, "day"));
    game.frames(2);
    ASSERT_TRUE(game.isActive(scenario::kObjective));
    tap("space");
    EXPECT_FALSE(game.isActive(scenario::kObjective)) << "Space pressed START";
    // Long enough for a shot that comes late, after the start, to be counted as well.
    game.seconds(2.5);
    EXPECT_EQ(shots, 0) << "the Space that pressed START is no shot";

    tap("escape");
    EXPECT_TRUE(game.isActive(scenario::kPause));
    EXPECT_EQ(game.world().clock().timeScale(), 0.0f);
    // Game time stands still here, so this works only because menu keys are read by frame and not
    // by the scaled clock.
    tap("escape");
    EXPECT_FALSE(game.isActive(scenario::kPause)) << "Escape is Back on the pause screen: RESUME";
    EXPECT_EQ(game.world().clock().timeScale(), 1.0f);
    tap("return");
    EXPECT_FALSE(game.isActive(scenario::kPause)) << "in play Enter presses nothing";
    game.seconds(0.5);
    EXPECT_EQ(shots, 0);

    tap("space");
    // One tap gives one shot, which also proves that the zeros above came from the screens taking
    // the key and not from a gun that could not fire.
    EXPECT_EQ(shots, 1) << "in play Space is Fire";
}

TEST_F(KeyShots, EnterIsNextOnTheCompleteScreen) {
    ASSERT_NE(scenario::playLevel(game, 0, "day"), nullptr);
    scenario::completeLevel(game);
    game.frames(2);
    // An advert over the complete screen would keep Enter from reaching NEXT.
    menu_scenario::closeAdvert(game);
    tap("return");
    EXPECT_EQ(game.activeScene(), scenario::kLoading);
    EXPECT_EQ(game::SessionManager::currentLevelNumber(), 1) << "NEXT";
}

TEST(MenuKeys, EscapeWalksBackFromTheLevelsThroughTheStoreToTheMainMenu) {
    GameHarness game;
    menu_scenario::returningPlayer(game);
    ASSERT_TRUE(game.loadScene(menu_scenario::kMenu));
    game.frame();
    menu_scenario::closeAdvert(game);
    ASSERT_TRUE(game.press(Constants::TAG_BTN_MMPLAY));
    ASSERT_TRUE(game.press("TAG_BTN_MODE_DAY"));
    ASSERT_TRUE(game.isActive(menu_scenario::kStore));
    menu_scenario::closeAdvert(game);
    // Unlike the fixture's tap, this one also closes any advert the new screen brings up, since
    // that would take the next key.
    auto tap = [&](const char* key) {
        game.input().press(key).nextFrame().release(key);
        game.frames(3);
        menu_scenario::closeAdvert(game);
    };
    tap("return");
    EXPECT_TRUE(game.isActive(menu_scenario::kLevels)) << "Enter is CONTINUE";
    tap("escape");
    EXPECT_TRUE(game.isActive(menu_scenario::kStore));
    tap("escape");
    EXPECT_TRUE(game.isActive(menu_scenario::kMainMenu));
    EXPECT_FALSE(game.isActive(menu_scenario::kStore));
}

}  // namespace
