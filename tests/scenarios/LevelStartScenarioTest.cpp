/*
 * Starts levels through the loading scene and checks what the player meets in each mode: objective
 * card, sky, ambient light, environment and the gun in the rack. A test builds a harness, starts a
 * level by its index from 0 and its mode name, waits for the gameplay scene, then reads objects by
 * path and the shared gameplay manager. The objective's start button is the dividing line: before
 * it the card shows and the HUD is hidden, after it the other way round.
 */
#include "ScenarioPaths.h"
#include "support/GameHarness.h"

#include "engine/render/RenderSettings.h"
#include "game/base/state/Constants.h"
#include "game/base/state/EconomyManager.h"
#include "game/base/state/SessionManager.h"
#include "game/level/gameplay/GamePlayManager.h"
#include "game/world/weapon/SliderController.h"
#include "kit/WeaponRack.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using SingleSceneTemplate::Constants;
using SingleSceneTemplate::EconomyManager;
using testing_support::GameHarness;
using namespace scenario;

// Compares channel by channel, so that a failure names the channel that is off. The tolerance is
// there because the expected colours are rounded decimals that need not equal the stored floats
// bit for bit.
void expectColor(const engine::Color& actual, const engine::Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5);
    EXPECT_NEAR(actual.g, expected.g, 1e-5);
    EXPECT_NEAR(actual.b, expected.b, 1e-5);
    EXPECT_NEAR(actual.a, expected.a, 1e-5);
}

// Besides being the expected day light, this is the yardstick for snow, whose red must stay below
// 0.7 of this red, that is below 0.7.
const engine::Color kDayAmbient{1.0f, 0.9568627f, 0.8392157f, 1.0f};
const engine::Color kNightAmbient{0.1470588f, 0.1250106f, 0.0648789f, 1.0f};

TEST(LevelStartScenario, Level4InSnowShowsItsObjectiveThenStartsUnderTheSnowSky) {
    GameHarness game;
    // Levels are indexed from 0, so index 3 is the Level 4 of the test's name.
    const int level = 3;
    ASSERT_TRUE(game.startLevel(level, "snow"));
    // The start returns while the loading scene is still up, so the gameplay scene has to be
    // waited for before its objects are looked up.
    EXPECT_EQ(game.activeScene(), kLoading);
    ASSERT_TRUE(game.waitForScene(kGameplay));
    game.frames(2);

    // The default of -1 tells a missing key from a stored mode; 0 would not do, because 0 is what
    // choosing day stores.
    EXPECT_EQ(game.storedInt(Constants::MOD_SELECTED, -1), 1);
    EXPECT_TRUE(game.isActive(kObjective));
    EXPECT_TRUE(game.isActive(kHeader));
    EXPECT_FALSE(game.isActive(kHud));
    EXPECT_EQ(game.text(kObjectiveText), EconomyManager::objectiveText(level));
    EXPECT_EQ(game.text(kObjectiveCoins), std::to_string(EconomyManager::coins(level)));
    EXPECT_EQ(game.text(kObjectiveXp), std::to_string(EconomyManager::xp(level)));
    // The checks above would still hold if the reward table and the card changed together. The
    // literal pins the amount itself.
    EXPECT_EQ(game.text(kObjectiveCoins), "375");

    game::GamePlayManager* gpm = game::GamePlayManager::gpm.get();
    ASSERT_NE(gpm, nullptr);
    // Only the current level is switched on, at its vantage point.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(game.isActive(levelPath(i)), i == level) << levelPath(i);
    // The vantage point is a child of the level object, so each level brings its own, and the
    // player's rig must have been moved onto it by now.
    engine::GameObject* vantage = game.find(levelPath(level) + "/VantagePoint");
    ASSERT_NE(vantage, nullptr);
    const engine::Vec3 rig = game.find("/tovanFPSMain")->transform().position();
    EXPECT_NEAR(glm::distance(rig, vantage->transform().position()), 0.0f, 1e-3f);

    auto* sky = engine::RenderSettings::active(game.world());
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(sky->skyMaterial, gpm->_snowSkyBox);
    // Two null materials would compare equal in the line before, so this one proves that a snow
    // sky is really assigned.
    EXPECT_NE(sky->skyMaterial, nullptr);
    // Snow's own ambient, lower than the day's and cold: the snow keeps its relief under the sun.
    EXPECT_LT(sky->ambientLight.r, kDayAmbient.r * 0.7f);
    // More blue than red is what makes the light cold. The day's ambient is the reverse, with red
    // 1.0 and blue about 0.84.
    EXPECT_GT(sky->ambientLight.b, sky->ambientLight.r);

    ASSERT_TRUE(game.press(Constants::TAG_BTN_OBJECTIVE_START));
    EXPECT_FALSE(game.isActive(kObjective));
    EXPECT_FALSE(game.isActive(kHeader));
    EXPECT_TRUE(game.isActive(kHud));
    EXPECT_TRUE(game.isActive("/tovanFPSMain/FPS Player/LookRig/Weapon Camera"));
    // The level started in its snow dress.
    EXPECT_TRUE(game.isActive(levelPath(level) + "/SnowEnv"));
    EXPECT_FALSE(game.isActive(levelPath(level) + "/DayNightEnv"));
    // Snow swaps the environment but keeps the day's light, so only the night light is off.
    EXPECT_TRUE(game.isActive(levelPath(level) + "/DayLight"));
    EXPECT_FALSE(game.isActive(levelPath(level) + "/NightLight"));
    // Read through the pointer taken before the press: starting the level must leave the snow sky
    // in place.
    EXPECT_EQ(sky->skyMaterial, gpm->_snowSkyBox);
    EXPECT_EQ(game.errorsLogged(), 0u) << game.log().text();
}

// Levels 2 and 3 (from 0) are played with the assault gun; the zoom slider always follows the sniper.
TEST(LevelStartScenario, TheRackDrawsTheGunOfTheLevelKind) {
    // The two guns are selected in the session before the start; drawn is the weapon expected in
    // hand and factor the value expected on the zoom slider.
    struct Case {
        int level;
        int sniper;
        int assault;
        int drawn;
        int factor;
    };
    // The first two cases share both guns, so only the level can explain why level 2 draws assault
    // gun 7 and level 5 draws sniper 4. Their slider stays at 11 because the sniper is the same;
    // with sniper 1 in the last case it is 6.
    for (const Case& c : {Case{2, 4, 7, 7, 11}, Case{5, 4, 7, 4, 11}, Case{0, 1, 6, 1, 6}}) {
        GameHarness game;
        // Both selections must be made before the level starts, because the scene chooses the gun
        // from them as it comes up.
        game::SessionManager::currentSelectedGunIndex() = c.sniper;
        game::SessionManager::currentSelectedGunIndexAssult() = c.assault;
        ASSERT_TRUE(game.startLevelAndWait(c.level, "day"));
        game.frames(2);
        auto* rack = game.component<kit::WeaponRack>("/tovanFPSMain/FPS Player");
        auto* slider = game.component<game::SliderController>("/UI/HUD/ZoomSlider");
        ASSERT_TRUE(rack && slider);
        EXPECT_EQ(rack->currentWeapon, c.drawn) << "level " << c.level;
        EXPECT_EQ(slider->sliderXFactorValue, c.factor) << "level " << c.level;
    }
}

TEST(LevelStartScenario, NightAndDayLightTheLevelTheirOwnWay) {
    struct Case {
        const char* mode;
        bool night;
    };
    // A new game for each mode, so that no light or sky left over from day can make the night case
    // pass.
    for (const Case& c : {Case{"day", false}, Case{"night", true}}) {
        GameHarness game;
        ASSERT_TRUE(game.startLevelAndWait(0, c.mode));
        ASSERT_TRUE(game.press(Constants::TAG_BTN_OBJECTIVE_START));
        game::GamePlayManager* gpm = game::GamePlayManager::gpm.get();
        auto* sky = engine::RenderSettings::active(game.world());
        ASSERT_TRUE(gpm && sky);
        EXPECT_EQ(sky->skyMaterial, c.night ? gpm->_nightSkyBox : gpm->_daySkyBox) << c.mode;
        expectColor(sky->ambientLight, c.night ? kNightAmbient : kDayAmbient);
        EXPECT_EQ(game.isActive(levelPath(0) + "/NightLight"), c.night) << c.mode;
        EXPECT_EQ(game.isActive(levelPath(0) + "/DayLight"), !c.night) << c.mode;
        // Day and night share one environment and differ only in sky, ambient and lamp, hence no
        // condition on the mode here.
        EXPECT_TRUE(game.isActive(levelPath(0) + "/DayNightEnv")) << c.mode;
        EXPECT_FALSE(game.isActive(levelPath(0) + "/SnowEnv")) << c.mode;
    }
}

// One test per mode, so that a parallel test run loads the three at once.
class EveryLevel : public ::testing::TestWithParam<const char*> {};

// One game runs through all twenty levels without a restart, so state left behind by one level can
// show up as an error in the next.
TEST_P(EveryLevel, LoadsAndStartsWithoutAnError) {
    const std::string mode = GetParam();
    GameHarness game;
    for (int level = 0; level < 20; ++level) {
        SCOPED_TRACE("level " + std::to_string(level) + " " + mode);
        // Counted afresh for each level, so an error is charged to the level that logged it and
        // does not fail the ones after it.
        const std::size_t errorsBefore = game.errorsLogged();
        ASSERT_TRUE(game.startLevelAndWait(level, mode));
        game.frames(10);
        ASSERT_TRUE(game.press(Constants::TAG_BTN_OBJECTIVE_START));
        // A second of play gives errors that come only from running the level, not from loading
        // it, time to be logged.
        game.seconds(1.0);
        EXPECT_EQ(game.errorsLogged(), errorsBefore);
        EXPECT_TRUE(game.isActive(levelPath(level)));
        EXPECT_TRUE(game.isActive(kHud));
        game::GamePlayManager* gpm = game::GamePlayManager::gpm.get();
        ASSERT_NE(gpm, nullptr);
        ASSERT_NE(gpm->_currentLevelScript.get(), nullptr);
        // The three comparisons together demand that exactly one flag is set, the one for the mode
        // in play.
        EXPECT_EQ(gpm->_currentLevelScript->isDay, mode == "day");
        EXPECT_EQ(gpm->_currentLevelScript->isSnow, mode == "snow");
        EXPECT_EQ(gpm->_currentLevelScript->isNight, mode == "night");
    }
}

// Each value becomes a test of its own, and GetParam hands it over as the mode name.
INSTANTIATE_TEST_SUITE_P(LevelStartScenario, EveryLevel, ::testing::Values("day", "snow", "night"));

}  // namespace
