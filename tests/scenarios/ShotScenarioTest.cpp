/*
 * Fires shots in the first level and follows them to their results: a head shot on a planted deer
 * must complete the level and pay its rewards, and a shot into the ground must sound the alert and
 * hold the music back. The fixture stands the deer on the terrain and lists it with the level
 * before the objective is started. Both tests aim by dragging, as a player would, and check the
 * remaining error along with the shot.
 */
#include "GameplayScenario.h"
#include "ScenarioPaths.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneLoader.h"
#include "game/base/sound/SoundManager.h"
#include "game/base/state/Constants.h"
#include "game/base/state/EconomyManager.h"
#include "game/base/state/SessionManager.h"
#include "game/level/gameplay/GamePlayManager.h"
#include "game/world/actors/TovanAnimalDamage.h"
#include "game/world/weapon/WeaponBehavior.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using SingleSceneTemplate::Constants;
using SingleSceneTemplate::EconomyManager;
using FX = game::SoundManager::FX;
using namespace scenario;

// Level 0 in Day mode with the objective started, and a shipped deer standing on the ground a little
// right of the vantage point's line of sight, nearer than the bullet-time camera's least distance, so
// every shot resolves at once.
class ShotScenario : public DayLevelScenario {
protected:
    void SetUp() override {
        // A fatal failure in the base only returns from the base, so it is checked here before gpm
        // and level are used.
        ASSERT_NO_FATAL_FAILURE(DayLevelScenario::SetUp());
        const engine::Vec3 vantage = gpm->_playerTransforms[0]->position();
        const engine::Vec3 spot = vantage + engine::Vec3(3.0f, 0.0f, 15.0f);
        // Cast from 60 above the spot with a reach of 200, so ground as much as 140 below the
        // vantage point is still found.
        auto ground = engine::Physics::raycast(spot + engine::Vec3(0, 60, 0), {0, -1, 0}, 200.0f,
                                               engine::LayerMask::of({0}));
        ASSERT_TRUE(ground) << "the level's terrain under the target spot";
        deer = engine::SceneLoader::instantiatePrefab(game.world(), "prefabs/targets/StaticDeer",
                                                      &level->transform());
        ASSERT_NE(deer, nullptr);
        deer->transform().setPosition(ground->point);
        // Side on to the vantage point, as a grazing deer shows itself.
        deer->transform().setRotation(engine::math::fromEuler({0, 90, 0}));
        // Listed before the start press below. With it in place the head shot test reads a kill
        // count of 1/1.
        level->_animals.emplace_back(deer);
        ASSERT_TRUE(game.press(Constants::TAG_BTN_OBJECTIVE_START));
        game.seconds(2.5);
    }

    engine::Transform& camera() { return engine::Camera::main(game.world())->transform(); }

    void aimWithDrags(const engine::Vec3& target) {
        const engine::Vec2 error = scenario::aimWithDrags(
            game, [this]() -> engine::Transform& { return camera(); }, target);
        EXPECT_LT(std::abs(error.x), 0.01f);
        EXPECT_LT(std::abs(error.y), 0.01f);
    }

    // Found by position in the prefab, the first child of the first child, so reordering those
    // children would move the aim point.
    engine::Vec3 headPoint() { return deer->transform().child(0)->child(0)->position(); }

    engine::GameObject* deer = nullptr;
};

TEST_F(ShotScenario, AHeadShotOnTheDeerCompletesTheFirstLevel) {
    // Rewards are checked as gains over these readings, so the amounts already in the save do not
    // matter.
    const int coins = game.storedInt(Constants::coins);
    const int xp = game.storedInt(Constants::xp);
    const int unlocked = game.storedInt(Constants::levelsUnlocked);
    aimWithDrags(headPoint());
    ASSERT_TRUE(game.press("FireButton"));

    EXPECT_FALSE(game::SessionManager::isSlowMotion()) << "too near for the bullet-time camera";
    EXPECT_TRUE(game.logged("Head Shot"));
    EXPECT_TRUE(gpm->headShotText->activeInHierarchy());
    EXPECT_TRUE(sounding(FX::HeadShot));
    EXPECT_EQ(gpm->_gamePlayUIManager->killCountText->text, "1/1");
    EXPECT_TRUE(deer->getComponent<game::TovanAnimalDamage>()->hitHeadShot);
    // The two waits bracket the delay: the complete screen must appear between 3.8 and 4.2 seconds
    // after the shot.
    game.seconds(3.8);
    EXPECT_FALSE(game.isActive(kComplete));
    game.seconds(0.4);
    EXPECT_TRUE(game.isActive(kComplete));
    EXPECT_FALSE(game.isActive(kFail));
    EXPECT_EQ(game.storedInt(Constants::coins), coins + EconomyManager::coins(0));
    EXPECT_EQ(game.storedInt(Constants::xp), xp + EconomyManager::xp(0));
    EXPECT_EQ(game.storedInt(Constants::levelsUnlocked), unlocked + 1);
    EXPECT_EQ(game.errorsLogged(), 0u);
}

TEST_F(ShotScenario, AShotIntoTheGroundAlertsAndPausesTheMusicForTheAlertsLength) {
    // To the left and farther out, while the deer stands to the right, so the shot passes well
    // clear of it.
    const engine::Vec3 near = camera().position() + engine::Vec3(-3.0f, 0.0f, 30.0f);
    auto ground = engine::Physics::raycast(near + engine::Vec3(0, 30, 0), {0, -1, 0}, 100.0f,
                                           engine::LayerMask::of({0}));
    ASSERT_TRUE(ground);
    aimWithDrags(ground->point);
    // The silence checked below would prove nothing if the music had not been playing before the
    // shot.
    ASSERT_TRUE(musicPlaying());
    ASSERT_TRUE(game.press("FireButton"));
    EXPECT_TRUE(sounding(FX::Alert));
    EXPECT_FALSE(musicPlaying());
    // Read from the clip, so the test follows if the sound changes. The music must still be silent
    // 0.2 seconds before the clip's end and back 0.2 seconds after it.
    const double alertLength = game::SoundManager::Instance->voiceFor(FX::Alert)->clip().length();
    game.seconds(alertLength - 0.2);
    EXPECT_FALSE(musicPlaying());
    game.seconds(0.4);
    EXPECT_TRUE(musicPlaying());
    EXPECT_FALSE(gpm->outcome().isLevelEnd) << "level 0 is no hostage level";
    EXPECT_EQ(level->killCount, 0);
    EXPECT_EQ(game.errorsLogged(), 0u);
}

}  // namespace
