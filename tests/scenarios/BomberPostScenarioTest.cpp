#include "GameplayScenario.h"
#include "ScenarioPaths.h"
#include "support/GameHarness.h"

#include "engine/motion/SplineMover.h"
#include "game/base/state/Constants.h"
#include "game/level/gameplay/GamePlayManager.h"
#include "game/level/gameplay/LevelScript.h"
#include "game/world/actors/TovanCharacterDamage.h"
#include "game/world/explosives/ExplosiveObject.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using SingleSceneTemplate::Constants;
using testing_support::GameHarness;
using namespace scenario;

constexpr int kBomberPostLevel = 15;

// The bomber left alone walks to the police post and sets his vest off there: the level is lost.
TEST(BomberAtThePost, HisVestGoesOffAndTheLevelFailsAsAnEscape) {
    GameHarness game;
    game::LevelScript* level = scenario::playLevel(game, kBomberPostLevel, "day");
    ASSERT_NE(level, nullptr);
    const std::string people = levelPath(kBomberPostLevel) + "/People/";
    // The criminal's car would reach the post first; its driver dies at the wheel and the car stalls.
    auto* driver = game.component<game::TovanCharacterDamage>(people + "CriminalCar/Criminal");
    ASSERT_NE(driver, nullptr);
    game.seconds(2.0);
    driver->ApplyDamage(100.0f, {0, 0, 1}, {}, nullptr, true, false, nullptr, 0.0f);
    ASSERT_EQ(level->killCount, 1);

    engine::GameObject* vest = game.find(people + "Bomber/BombVest");
    auto* route = game.component<engine::SplineMover>(people + "Bomber");
    ASSERT_TRUE(vest && route);
    auto* bomb = vest->getComponent<game::ExplosiveObject>();
    ASSERT_NE(bomb, nullptr);
    EXPECT_FALSE(vest->activeSelf());
    ASSERT_TRUE(game.stepUntil([&] { return vest->activeSelf(); }));
    EXPECT_FALSE(route->isMoving()) << "the vest goes on at the end of his walk";
    EXPECT_TRUE(bomb->detonated);
    EXPECT_LE(bomb->hitPoints, 0.0f);
    ASSERT_TRUE(game.stepUntil([&] { return game.isActive(kFail) || game.isActive(kComplete); }));
    EXPECT_TRUE(game.isActive(kFail));
    EXPECT_EQ(game.text(kFail + "/Panel/Hint"),
              Constants::LevelFailHintTexts(Constants::LevelFailHintEnum::HUNTER_CAME_BACK));
    // The blast, which also catches him, leaves the level lost and the vest gone.
    game.seconds(5.0);
    EXPECT_TRUE(game.isActive(kFail));
    EXPECT_FALSE(game.isActive(kComplete));
    EXPECT_EQ(game.find(people + "Bomber/BombVest"), nullptr);
    EXPECT_EQ(game.errorsLogged(), 0u);
}

}  // namespace
