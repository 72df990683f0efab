/*
 * Builds a small car from bare components inside a running level, shoots one tyre with the
 * player's own aim and fire button, and checks what follows. The base fixture brings the level up
 * first, then buildCar lays a straight path away from the camera and hangs four wheels on a body
 * that a spline mover carries along it. The test drags the view onto the first wheel, fires once
 * and reads the outcome from the mover, the vehicle, the wheel's collider and the level's end
 * screens.
 */
#include "GameplayScenario.h"
#include "ScenarioPaths.h"

#include "engine/anim/Animation.h"
#include "engine/core/Transform.h"
#include "engine/motion/SplineMover.h"
#include "engine/motion/SplinePath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/level/gameplay/GamePlayManager.h"
#include "game/level/gameplay/LevelScript.h"
#include "game/world/vehicles/BurstTire.h"
#include "game/world/vehicles/SimpleVehicle.h"
#include "support/EmptyClips.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {

using FX = game::SoundManager::FX;
using namespace scenario;

// Level 0 with the objective started and a small car built here driving slowly straight away from the
// player, so the tyre aimed at stays under the crosshair while the drags settle.
class TyreScenario : public PlayingDayLevelScenario {
protected:
    void SetUp() override {
        // A fatal failure inside the base SetUp would only return from that call, so the wrapper
        // stops here before buildCar reads the camera of a level that did not start.
        ASSERT_NO_FATAL_FAILURE(PlayingDayLevelScenario::SetUp());
        buildCar();
        game.seconds(0.5);
        ASSERT_TRUE(mover->isMoving());
    }

    engine::Transform& camera() { return engine::Camera::main(game.world())->transform(); }

    void buildCar() {
        engine::World& world = game.world();
        const engine::Vec3 eye = camera().position();
        engine::Vec3 flat = camera().forward();
        // Dropping the height before normalizing keeps the car 15 units out along the ground,
        // however far the camera is pitched.
        flat.y = 0.0f;
        engine::Vec3 aimed = eye + glm::normalize(flat) * 15.0f + camera().right() * 1.5f;
        // Whatever the vantage point's slope, the tyre rides just above the terrain or at eye height.
        if (auto ground = engine::Physics::raycast(aimed + engine::Vec3(0, 60, 0), {0, -1, 0}, 200.0f,
                                                   engine::LayerMask::of({0}))) {
            // With the eye at height 2, ground at 0 gives max(0.5, 1.5) = 1.5, and ground at 3
            // gives 3.5. If the ray hits nothing, the height worked out from the eye stays.
            aimed.y = std::max(ground->point.y + 0.5f, eye.y - 0.5f);
        }
        const engine::Vec3 away = glm::normalize(aimed - eye);
        const engine::Vec3 wheelOffset{-1.0f, 0.0f, 1.5f};

        auto* road = world.createObject("TestRoad")->addComponent<engine::SplinePath>();
        // The path places the car's origin, not its wheel, so it starts one wheel offset short and
        // the first wheel lands on the aimed point.
        const engine::Vec3 start = aimed - wheelOffset;
        road->points = {start, start + away * 20.0f, start + away * 40.0f};
        road->curve = engine::PathCurve::Linear;
        road->rebuild();

        car = world.createObject("TestCar");
        mover = car->addComponent<engine::SplineMover>();
        mover->path = road;
        mover->speed = 0.4f;
        // The offset above is in world axes; a car turned to follow its path would swing the wheel
        // off the aimed point.
        mover->orientToPath = false;
        engine::Animation* anim = testing_support::addEmptyClips(*car, {"Crash"});
        vehicle = car->addComponent<game::SimpleVehicle>();
        vehicle->splineMoveObj = mover;

        // Index 0 yields (-1, 0, 1.5), which must match wheelOffset, because the test shoots
        // wheelsArray[0].
        const float xs[] = {-1, 1, -1, 1};
        const float zs[] = {1.5f, 1.5f, -1.5f, -1.5f};
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* wheel = world.createObject("TestWheel" + std::to_string(i));
            wheel->transform().setParent(&car->transform());
            wheel->transform().setLocalPosition({xs[i], 0.0f, zs[i]});
            wheel->addComponent<engine::BoxCollider>()->size = {0.6f, 0.8f, 0.8f};
            auto* tire = wheel->addComponent<game::BurstTire>();
            tire->simpleVehicleController = vehicle;
            tire->sMToBeStop = mover;
            tire->animation_ = anim;
            tire->nameOfAnim = "Crash";
            vehicle->wheelsArray.emplace_back(&wheel->transform());
        }
        front = &vehicle->wheelsArray[0]->gameObject();
        mover->startMove();
    }

    engine::GameObject* car = nullptr;
    engine::GameObject* front = nullptr;
    engine::SplineMover* mover = nullptr;
    game::SimpleVehicle* vehicle = nullptr;
};

TEST_F(TyreScenario, ShootingATyreStopsTheCarAndCompletesTheLevelWithoutAKill) {
    aimWithDrags(
        game, [this]() -> engine::Transform& { return camera(); }, front->transform().position());
    const int killsBefore = level->killCount;
    ASSERT_TRUE(game.press("FireButton"));

    EXPECT_FALSE(mover->isMoving());
    EXPECT_FALSE(vehicle->isActive);
    EXPECT_FALSE(front->getComponent<engine::BoxCollider>()->enabled());
    EXPECT_TRUE(car->getComponent<engine::Animation>()->isPlaying("Crash"));
    EXPECT_EQ(misses, 0);
    EXPECT_FALSE(sounding(FX::Alert));
    EXPECT_TRUE(gpm->outcome().isLevelEnd);

    const engine::Vec3 stoppedAt = car->transform().position();
    // The two waits bracket the complete screen: still hidden 2.8 seconds after the checks above,
    // shown by 3.2.
    game.seconds(2.8);
    EXPECT_FALSE(game.isActive(kComplete));
    game.seconds(0.4);
    EXPECT_TRUE(game.isActive(kComplete));
    EXPECT_FALSE(game.isActive(kFail));
    EXPECT_EQ(level->killCount, killsBefore);
    // At 0.4 units a second a car still rolling would have covered about 1.28 units by now.
    EXPECT_LT(glm::length(car->transform().position() - stoppedAt), 1e-4f);
    EXPECT_EQ(game.errorsLogged(), 0u);
}

}  // namespace
