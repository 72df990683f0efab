#include "GameplayScenario.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/level/gameplay/LevelScript.h"
#include "game/world/look/CameraControl.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace {

using engine::Vec3;

constexpr int kWallLayer = 20;

// Level 1 in Day mode, played past the first three seconds, when the camera has stopped following the
// eye and only the parenting carries the view. "Toggle Camera" is the V key in data/input.json.
class ThirdPersonScenario : public ::testing::Test {
protected:
    void SetUp() override {
        level = scenario::playLevel(game, 0, "day");
        ASSERT_NE(level, nullptr);
        game.seconds(3.5);
        camera = &engine::Camera::main(game.world())->transform();
        control = camera->gameObject().getComponent<game::CameraControl>();
        ASSERT_NE(control, nullptr);
        rig = camera->parent();
        ASSERT_NE(rig, nullptr);
        firstPersonLocal = camera->localPosition();
    }

    void toggle() {
        game.input().tap("v");
        game.frame();
    }
    // Where the orbit turns round, and how far behind it the camera sits.
    float behind() const { return glm::dot(control->targetPos2 - camera->position(), rig->forward()); }

    // A wall across the view `distance` behind the eye, on a cover layer of its own in this level.
    void wallBehind(float distance) {
        engine::GameObject* wall = game.world().createObject("Wall", &level->transform());
        wall->setLayer(kWallLayer);
        wall->transform().setPosition(rig->position() - rig->forward() * distance);
        wall->transform().setRotation(rig->rotation());
        wall->addComponent<engine::BoxCollider>()->size = {8.0f, 8.0f, 0.4f};
        game.frame();
    }

    testing_support::GameHarness game;
    game::LevelScript* level = nullptr;
    engine::Transform* camera = nullptr;
    engine::Transform* rig = nullptr;
    game::CameraControl* control = nullptr;
    Vec3 firstPersonLocal{0.0f};
};

TEST_F(ThirdPersonScenario, TheToggleSwingsTheViewOutBehindThePlayerAndBackIntoHisEyes) {
    // Open ground behind: nothing pulls the orbit in.
    control->clipMask = engine::LayerMask::none();
    auto* lens = game.component<engine::Camera>("/tovanFPSMain/FPS Player/LookRig/Weapon Camera/Lens");
    ASSERT_NE(lens, nullptr);
    toggle();
    EXPECT_TRUE(control->thirdPersonActive);
    EXPECT_FALSE(lens->enabled()) << "no first-person gun hanging in the orbit view";
    game.seconds(2.0);
    EXPECT_NEAR(control->zoomDistance, control->maxZoom * 0.5f, 1e-4f);
    EXPECT_NEAR(behind(), control->zoomDistance, 0.2f) << "the orbit eases out to its distance";
    EXPECT_GT(glm::dot(camera->forward(), rig->forward()), 0.99f) << "looking the way the player looks";

    // The wheel's axis gives a tenth a notch: 5 units of orbit per unit of axis, half a unit a notch.
    game.input().wheel(-4.0f);
    game.seconds(2.0);
    EXPECT_NEAR(control->zoomDistance, control->maxZoom * 0.5f + 2.0f, 1e-4f) << "rolled back, it pulls out";
    EXPECT_NEAR(behind(), control->zoomDistance, 0.2f);
    game.input().wheel(30.0f);
    game.seconds(2.0);
    EXPECT_NEAR(control->zoomDistance, control->minZoom, 1e-4f) << "never nearer than the closest orbit";

    toggle();
    EXPECT_TRUE(control->tpSwitching);
    ASSERT_TRUE(game.stepUntil([this] { return !control->thirdPersonActive; }, 5.0));
    EXPECT_FALSE(control->tpSwitching);
    EXPECT_LT(glm::length(camera->localPosition() - firstPersonLocal), 1e-4f) << "back at the eye";
    EXPECT_TRUE(lens->enabled());
    game.seconds(1.0);
    EXPECT_LT(glm::length(camera->localPosition() - firstPersonLocal), 1e-4f);
    EXPECT_EQ(game.errorsLogged(), 0u);
}

TEST_F(ThirdPersonScenario, AWallBehindThePlayerPullsTheOrbitInFrontOfIt) {
    constexpr float kWall = 2.5f;
    control->clipMask = engine::LayerMask::of({kWallLayer});
    wallBehind(kWall);
    toggle();
    game.seconds(2.0);
    ASSERT_TRUE(control->thirdPersonActive);
    const float wallFace = kWall - 0.2f;
    EXPECT_LT(behind(), wallFace - control->sphereSizeTpCol) << "the camera stays on this side of the wall";
    EXPECT_GT(behind(), 0.5f) << "but still behind the player";
    EXPECT_LT(control->smoothedDistance, control->zoomDistance);

    // Nothing in the way once it is gone: the orbit eases back out.
    game.world().destroy(&level->transform().find("Wall")->gameObject());
    game.seconds(2.0);
    EXPECT_NEAR(behind(), control->zoomDistance, 0.3f);
    EXPECT_EQ(game.errorsLogged(), 0u);
}

}  // namespace
