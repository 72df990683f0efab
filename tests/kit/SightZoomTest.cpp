/*
 * Checks that the camera's field of view eases between its resting 60 and the drawn gun's zoomFOV.
 * The player holds the zoomed flag, the rack knows which gun is drawn, and the sight reads both on
 * each tick to move the camera. The fixture wires these together and runs one frame, so every test
 * starts with the gun drawn and the camera at rest.
 */
#include "kit/SightZoom.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "kit/PlayerVitals.h"
#include "kit/WeaponRack.h"

#include <gtest/gtest.h>

namespace {

struct Sight : ::testing::Test {
    engine::World world;
    engine::Camera* camera = world.createObject("Main Camera")->addComponent<engine::Camera>();
    kit::PlayerVitals* player = nullptr;
    kit::RackWeapon* gun = nullptr;
    kit::SightZoom* sight = nullptr;

    Sight() {
        engine::GameObject* body = world.createObject("FPS Player");
        player = body->addComponent<kit::PlayerVitals>();
        auto* rack = body->addComponent<kit::WeaponRack>();
        engine::GameObject* gunObj = world.createObject("Gun1", &body->transform());
        gun = gunObj->addComponent<kit::RackWeapon>();
        gun->zoomFOV = 10.99f;
        // The rack has to hold the gun before the first tick, because that is when it draws its
        // first weapon.
        rack->weaponOrder.push_back(gunObj);
        sight = body->addComponent<kit::SightZoom>();
        sight->mainCamera = camera;
        sight->playerVitals = player;
        sight->weaponRack = rack;
        // Set away from 60, so the first check shows that a single tick brings the camera to its
        // resting view.
        camera->fieldOfView = 75;
        world.tick(1.0f / 60);
    }
    void seconds(float s) {
        for (float t = 0; t < s; t += 1.0f / 60) world.tick(1.0f / 60);
    }
};

TEST_F(Sight, TheCameraEasesToTheGunsZoomWhileZoomedAndBackAfter) {
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
    player->zoomed = true;
    world.tick(1.0f / 60);
    const float afterOneFrame = camera->fieldOfView;
    EXPECT_LT(afterOneFrame, 60.0f);
    EXPECT_GT(afterOneFrame, 10.99f);
    seconds(2);
    // The easing has to arrive at the target within 2 seconds, not merely come close to it.
    EXPECT_FLOAT_EQ(camera->fieldOfView, 10.99f);
    // The zoom slider moves the gun's field of view; the camera follows.
    gun->zoomFOV = 30;
    seconds(2);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 30.0f);
    player->zoomed = false;
    seconds(2);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
}

TEST_F(Sight, NothingMovesWhileTheGameIsPaused) {
    player->zoomed = true;
    world.clock().setTimeScale(0);
    // The ticks still run, but with a time scale of 0 no game time passes for the easing.
    seconds(1);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
}

}  // namespace
