/*
 * Shoots a fuel barrel and an enemy jeep in a running level 0 and checks when each blast shows and
 * what it does to the level. place instantiates the prefab in front of the camera, shootAt turns
 * the camera with drags and fires, and the tests then step game time to just before and just after
 * each expected moment. The miss count comes from the base fixture, which listens to the weapon's
 * event.
 */
#include "GameplayScenario.h"
#include "ScenarioPaths.h"

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneLoader.h"
#include "game/level/gameplay/GamePlayManager.h"
#include "game/level/gameplay/LevelScript.h"
#include "game/world/explosives/ExplosiveObject.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <string>

namespace {

using FX = game::SoundManager::FX;
using namespace scenario;

// Level 0 with the objective started and an explosive from the shipped prefabs standing on the ground
// 15 units ahead of the player, raised to about eye height where the vantage point's edge would hide it.
class ExplosiveScenario : public PlayingDayLevelScenario {
protected:
    engine::Transform& camera() { return engine::Camera::main(game.world())->transform(); }

    game::ExplosiveObject* place(const std::string& prefab, float halfHeight) {
        const engine::Vec3 eye = camera().position();
        engine::Vec3 flat = camera().forward();
        // Without this, a camera looking down would put the object nearer than 15 units and below
        // the eye.
        flat.y = 0.0f;
        engine::Vec3 at = eye + glm::normalize(flat) * 15.0f;
        // The ray starts 60 above eye height and reaches 140 below it, on layer 0 only. If it hits
        // nothing, the object stays at eye height.
        if (auto ground = engine::Physics::raycast(at + engine::Vec3(0, 60, 0), {0, -1, 0}, 200.0f,
                                                   engine::LayerMask::of({0}))) {
            // With the eye at 10, ground at 2 and halfHeight 0.45 this is max(2.45, 9.8) = 9.8, so
            // the object floats; on ground at 12 it rests at 12.45.
            at.y = std::max(ground->point.y + halfHeight, eye.y - 0.2f);
        }
        engine::GameObject* go = engine::SceneLoader::instantiatePrefab(game.world(), prefab);
        EXPECT_NE(go, nullptr) << prefab;
        if (!go) return nullptr;
        go->transform().setPosition(at);
        game.frame();
        return go->getComponent<game::ExplosiveObject>();
    }

    // Aiming costs game time, one second after each drag. A failed ASSERT leaves only this helper,
    // and the calling test runs on.
    void shootAt(const engine::GameObject& target) {
        aimWithDrags(
            game, [this]() -> engine::Transform& { return camera(); }, target.transform().position());
        ASSERT_TRUE(game.press("FireButton"));
    }

    static bool meshShown(const game::ExplosiveObject& ex) {
        return ex.gameObject().getComponent<engine::MeshRenderer>()->enabled();
    }
};

TEST_F(ExplosiveScenario, ABarrelShotRaisesTheMissAndBlowsUpAFifthOfASecondLater) {
    game::ExplosiveObject* barrel = place("prefabs/explosives/FuelBarrel", 0.45f);
    ASSERT_NE(barrel, nullptr);
    // Below the 100 one shot deals, so a single hit has to be enough.
    ASSERT_FLOAT_EQ(barrel->initialHitPoints, 60.0f);
    shootAt(barrel->gameObject());

    EXPECT_EQ(misses, 1);
    EXPECT_TRUE(sounding(FX::Alert));
    // The barrel counts as detonated at once, while its mesh must vanish only between 0.12 and
    // 0.24 seconds later.
    EXPECT_TRUE(barrel->detonated);
    EXPECT_TRUE(meshShown(*barrel));
    game.seconds(0.12);
    EXPECT_TRUE(meshShown(*barrel)) << "the blast waits damageDelay";
    game.seconds(0.12);
    EXPECT_FALSE(meshShown(*barrel));
    EXPECT_TRUE(barrel->audioPlayed);
    EXPECT_FALSE(gpm->outcome().isLevelEnd) << "a barrel is no objective";
    EXPECT_EQ(game.errorsLogged(), 0u);
}

TEST_F(ExplosiveScenario, AnEnemyJeepDestroyedByShotsCompletesTheLevelThreeSecondsLater) {
    game::ExplosiveObject* jeep = place("prefabs/explosives/ExplosiveJeep", 0.75f);
    ASSERT_NE(jeep, nullptr);
    ASSERT_TRUE(jeep->CarEnemy);
    // Two hits of the level's first gun (100 each), so the deer have no time to escape meanwhile.
    jeep->hitPoints = jeep->initialHitPoints = 200.0f;
    // The jeep is destroyed during the test, so the last check needs a reference that turns null,
    // not a raw pointer.
    engine::Ref<engine::GameObject> jeepObj(&jeep->gameObject());
    const int killsBefore = level->killCount;

    shootAt(*jeepObj);
    EXPECT_FLOAT_EQ(jeep->hitPoints, 100.0f);
    EXPECT_FALSE(jeep->detonated);
    game.seconds(1.8);
    shootAt(*jeepObj);
    EXPECT_TRUE(jeep->detonated);
    EXPECT_EQ(misses, 2) << "hits on an explosive count as misses";

    game.seconds(0.25);
    EXPECT_TRUE(meshShown(*jeep)) << "a car stays visible";
    EXPECT_EQ(level->killCount, killsBefore + 1);
    // Together with the 0.25 above this makes 2.85 seconds without the complete screen; the next
    // 0.4 reach 3.25, so the delay has to fall between the two.
    game.seconds(2.6);
    EXPECT_FALSE(game.isActive(kComplete));
    game.seconds(0.4);
    EXPECT_TRUE(game.isActive(kComplete));
    EXPECT_FALSE(game.isActive(kFail));
    EXPECT_FALSE(jeepObj) << "the wreck is removed once its blast is over";
    EXPECT_EQ(game.errorsLogged(), 0u);
}

}  // namespace
