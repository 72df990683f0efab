/*
 * Plays a duel between the player and one armed guard, from the guard's first hit to the level's
 * end. The fixture starts the objective and then builds the guard's surroundings in code: a
 * roster, a rock to stand on, a patch of navigation mesh and the guard loaded from a prefab. The
 * test waits for the guard to hurt the player, shoots him in the head and checks that completion
 * follows after a delay and that his gun stays silent.
 */
#include "GameplayScenario.h"
#include "ScenarioPaths.h"

#include "engine/core/Transform.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneLoader.h"
#include "game/base/state/Constants.h"
#include "game/level/gameplay/GamePlayManager.h"
#include "game/level/gameplay/LevelScript.h"
#include "game/world/npc/AI.h"
#include "kit/CharacterHealth.h"
#include "kit/NpcGunner.h"
#include "kit/NpcRoster.h"
#include "kit/PlayerVitals.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <nlohmann/json.hpp>

#include <string>

namespace {

using SingleSceneTemplate::Constants;
using FX = game::SoundManager::FX;
using namespace scenario;

// Level 0 with the objective started and a combat NPC standing watch 15 units in front of the vantage
// point, on a patch of navigation mesh laid on the terrain there, with the level's "NPC Manager".
class CombatNpcScenario : public DayLevelScenario {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DayLevelScenario::SetUp());
        ASSERT_TRUE(game.press(Constants::TAG_BTN_OBJECTIVE_START));
        game.seconds(2.5);
        vitals = game.world().find("FPS Player")->getComponent<kit::PlayerVitals>();
        ASSERT_NE(vitals, nullptr);
        // Runs last because it measures from the player's position and the camera's direction once
        // the objective has started.
        ASSERT_NO_FATAL_FAILURE(placeNpc());
    }

    engine::Transform& camera() { return engine::Camera::main(game.world())->transform(); }

    void placeNpc() {
        engine::World& world = game.world();
        // Created before the guard is loaded, so the roster is already in the world when his
        // components come up.
        world.createObject("NPC Manager")->addComponent<kit::NpcRoster>();
        const engine::Vec3 vantage = world.find("FPS Player")->transform().position();
        engine::Vec3 flat = camera().forward();
        flat.y = 0.0f;
        flat = glm::normalize(flat);
        // The vantage point lies on the brow of a ridge that hides the player from the slope below, so the
        // guard stands on a rock as high as the player.
        const engine::Vec3 post = vantage + flat * 15.0f;
        auto* rock = world.createObject("GuardRock");
        // The box is 6 high and centred 3 below the post, so its top face is level with the post:
        // for a post at height 20 the centre is at 17 and the top at 20.
        rock->transform().setPosition(post - engine::Vec3(0, 3, 0));
        rock->addComponent<engine::BoxCollider>()->size = {6, 6, 6};

        auto* patch = world.createObject("NpcGround")->addComponent<engine::NavMeshSource>();
        // A 12 by 12 square at the height of the rock's top, split into two triangles along the
        // diagonal from corner 0 to corner 2. It reaches 3 units past the rock on each side.
        patch->vertices = {post + engine::Vec3(-6, 0, -6), post + engine::Vec3(6, 0, -6),
                           post + engine::Vec3(6, 0, 6), post + engine::Vec3(-6, 0, 6)};
        patch->indices = {0, 1, 2, 0, 2, 3};

        // Both components are negated so that the guard faces back towards the player: a view
        // along +x gives a yaw of -90 degrees, which looks along -x.
        const float yaw = glm::degrees(std::atan2(-flat.x, -flat.z));
        // Same shape as a scene file. The AI entry sets both ranges well beyond the 15 units
        // between guard and player, so distance alone does not keep him from firing.
        const nlohmann::json doc = {
            {"objects",
             {{{"prefab", "prefabs/npc/CombatNpc"},
               {"name", "Guard"},
               {"transform", {{"position", {post.x, post.y, post.z}}, {"rotation", {0, yaw, 0}}}},
               {"components", {{{"type", "AI"}, {"shootRange", 40}, {"attackRange", 120}}}}}}}};
        const engine::LoadResult result = engine::SceneLoader::load(world, doc, "combat-npc-scenario");
        ASSERT_TRUE(result.ok);
        ASSERT_EQ(result.errors, 0);
        // The document holds a single object, so the first root is the guard.
        guard = result.roots.front();
        ai = guard->getComponent<game::AI>();
        ASSERT_TRUE(ai->isSequenceRunning("StandWatch")) << "on the navigation mesh";
    }

    // Read afresh on each call, since the guard's pose may have changed by the time the player
    // aims.
    engine::Vec3 headPoint() const {
        return guard->transform().find("Model/Hips/Torso/Head/HeadZone")->position();
    }

    kit::PlayerVitals* vitals = nullptr;
    engine::GameObject* guard = nullptr;
    game::AI* ai = nullptr;
};

TEST_F(CombatNpcScenario, AWatchingNpcShootsThePlayerAndAHeadShotCompletesTheLevelThreeSecondsLater) {
    const float healthBefore = vitals->hitPoints;
    ASSERT_TRUE(game.stepUntil([&] { return vitals->hitPoints < healthBefore; }, 60.0))
        << "the guard saw the player and hit him";
    EXPECT_TRUE(ai->targetVisible);
    // Several shots may land before the wait ends, so the loss is checked as a multiple of 8:
    // losing 16 leaves remainder 0, losing 12 would leave 4.
    EXPECT_EQ(std::fmod(healthBefore - vitals->hitPoints, 8.0f), 0.0f) << "whole shots of 8";
    EXPECT_GT(guard->getComponent<kit::NpcGunner>()->shotsFired, 0);

    // Compared as a difference, so the check does not depend on where the counter starts.
    const int killsBefore = level->killCount;
    aimWithDrags(
        game, [this]() -> engine::Transform& { return camera(); }, headPoint());
    ASSERT_TRUE(game.press("FireButton"));
    EXPECT_TRUE(guard->getComponent<kit::CharacterHealth>()->dead());
    EXPECT_TRUE(sounding(FX::HeadShot));
    EXPECT_EQ(level->killCount, killsBefore + 1);
    // The outcome is settled at the moment of the kill, while the complete screen appears only
    // later.
    EXPECT_TRUE(gpm->outcome().isLevelEnd);

    const int shotsAtDeath = guard->getComponent<kit::NpcGunner>()->shotsFired;
    // The waits add up to 2.8 and then 3.2 seconds, which bracket the three-second delay with 0.2
    // to spare on either side.
    game.seconds(2.8);
    EXPECT_FALSE(game.isActive(kComplete));
    game.seconds(0.4);
    EXPECT_TRUE(game.isActive(kComplete));
    EXPECT_FALSE(game.isActive(kFail));
    EXPECT_EQ(guard->getComponent<kit::NpcGunner>()->shotsFired, shotsAtDeath) << "the dead do not shoot";
    EXPECT_EQ(game.errorsLogged(), 0u);
}

}  // namespace
