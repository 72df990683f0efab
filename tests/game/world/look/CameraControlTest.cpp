/*
 * Builds a small player rig in a world, ticks it at 60 frames a second and checks what
 * CameraControl does with it. Each test changes the player's position, the motor's flags, the
 * sight's settings or the time scale, advances through frame or seconds, and then reads the camera
 * transform, the control's public amounts or the sight's jumpAmt. A change shows up only after a
 * tick, so every check follows at least one frame.
 */
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/world/look/CameraControl.h"
#include "kit/PlayerMotor.h"
#include "kit/PlayerVitals.h"
#include "kit/SightZoom.h"
#include "kit/WorldRecenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using engine::Vec3;

// The player rig of the gameplay scene without the look: the rig's root, the player with its vitals,
// motor and sight, the look rig below it and the main camera with its CameraControl.
class CameraControlTest : public ::testing::Test {
protected:
    // The references a scene would supply are assigned by hand here: the sight on the vitals and
    // the player on the control. The dampOriginY of 0.1 is the eye height that the first test
    // expects above a player standing at y = 0.
    CameraControlTest() {
        root = world.createObject("tovanFPSMain");
        player = world.createObject("FPS Player", &root->transform());
        vitals = player->addComponent<kit::PlayerVitals>();
        motor = player->addComponent<kit::PlayerMotor>();
        sight = player->addComponent<kit::SightZoom>();
        vitals->sightZoom = sight;
        rig = world.createObject("LookRig", &player->transform());
        camera = world.createObject("Main Camera", &rig->transform());
        camera->addComponent<engine::Camera>();
        control = camera->addComponent<game::CameraControl>();
        control->playerObj = player;
        control->dampOriginY = 0.1f;
    }

    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) world.tick(1.0f / 60);
    }
    // Rounds to the nearest whole frame, so 0.25 s is 15 ticks and 2.1 s is 126. A plain cast
    // could lose a tick when the product lands just below a whole number.
    void seconds(float s) { frame(static_cast<int>(std::lround(s * 60))); }
    // Total angle away from level, whichever axes it is spread over. The w of a unit quaternion is
    // the cosine of half the angle; abs makes q and -q read the same, and min keeps a w rounded
    // above 1 from turning acos into NaN.
    float cameraTilt() const {
        const engine::Quat q = camera->transform().localRotation();
        return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(q.w))));
    }

    engine::World world;
    engine::GameObject* root = nullptr;
    engine::GameObject* player = nullptr;
    engine::GameObject* rig = nullptr;
    engine::GameObject* camera = nullptr;
    kit::PlayerVitals* vitals = nullptr;
    kit::PlayerMotor* motor = nullptr;
    kit::SightZoom* sight = nullptr;
    game::CameraControl* control = nullptr;
};

TEST_F(CameraControlTest, FollowsTheEyeForThreeSecondsThenOnlyTurns) {
    // As on a vehicle level: the look rig hangs beside the player, so only the camera carries it along.
    rig->transform().setParent(&root->transform());
    frame();
    EXPECT_NEAR(camera->transform().position().y, 0.1f, 1e-3f) << "the eye sits dampOriginY above the player";
    player->transform().setPosition({2.0f, 0.0f, 0.0f});
    seconds(1.0f);
    EXPECT_NEAR(rig->transform().position().x, 2.0f, 0.01f);
    EXPECT_NEAR(camera->transform().position().x, 2.0f, 0.01f);
    EXPECT_FALSE(control->stopCamMovement);

    // With the 1 + 60 ticks before it, this makes 187 ticks or about 3.12 s, just past the three
    // seconds for which the camera follows.
    seconds(2.1f);
    EXPECT_TRUE(control->stopCamMovement);
    player->transform().setPosition({7.0f, 0.0f, 0.0f});
    seconds(1.0f);
    EXPECT_NEAR(camera->transform().position().x, 2.0f, 0.01f) << "no longer follows the player";
    EXPECT_NEAR(control->camPos.x, 7.0f, 0.01f) << "the smoothed eye still runs";

    // Tilts the camera after following has stopped, to show that the return to level does not
    // depend on stopCamMovement.
    camera->transform().setLocalEulerAngles({-8.0f, 3.0f, 4.0f});
    seconds(2.0f);
    EXPECT_LT(cameraTilt(), 0.05f) << "the view still settles back to level";
}

TEST_F(CameraControlTest, SettlesFastInTheFirstSecondThenAtTheSightsSpeed) {
    sight->rollReturnSpeed = 6.0f;
    camera->transform().setLocalEulerAngles({20.0f, 0.0f, 10.0f});
    // 15 ticks fall well inside the first second, where the return speed is 32 whatever the sight
    // says. The further 60 ticks end at 1.25 s, where the sight's 6 has taken over.
    seconds(0.25f);
    EXPECT_FLOAT_EQ(control->returnSpeedAmt, 32.0f);
    EXPECT_LT(cameraTilt(), 0.1f);
    seconds(1.0f);
    EXPECT_FLOAT_EQ(control->returnSpeedAmt, 6.0f);
}

TEST_F(CameraControlTest, LookRollFollowsTheTimeScaleAndTheSprint) {
    sight->lookRoll = 2.0f;
    sight->btLookRoll = 1.0f;
    struct Case {
        float timeScale;
        bool sprint;
        float lookRollAmt;
    };
    // The cases share one world, so each sets both the time scale and the sprint, and the amounts
    // must switch within a single frame. Sprinting removes the look roll at full speed but doubles
    // it from -250 to -500 at half speed.
    for (const Case c : {Case{1.0f, false, -200.0f}, Case{0.5f, false, -250.0f}, Case{0.5f, true, -500.0f},
                         Case{1.0f, true, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << c.timeScale << (c.sprint ? " sprinting" : ""));
        world.clock().setTimeScale(c.timeScale);
        motor->sprintActive = c.sprint;
        frame();
        EXPECT_FLOAT_EQ(control->lookRollAmt, c.lookRollAmt);
        EXPECT_FLOAT_EQ(control->rollAmt, c.sprint ? sight->sprintStrafeRoll : sight->walkStrafeRoll);
    }
    world.clock().setTimeScale(1.0f);
}

// The dip starts when jumping goes from true to false, so the helper holds the player in the air
// for a second, lands it and keeps the lowest jumpAmt of the next 30 frames. That half second must
// also outlast the dip, because the last frame has to read exactly 0.
TEST_F(CameraControlTest, ALandingDipLowersTheGunHalfAsMuchZoomed) {
    auto deepest = [this](bool zoomed) {
        vitals->zoomed = zoomed;
        motor->jumping = true;
        seconds(1.0f);
        EXPECT_FLOAT_EQ(sight->jumpAmt, 0.0f) << "nothing while in the air";
        motor->jumping = false;
        float low = 0.0f;
        for (int i = 0; i < 30; ++i) {
            frame();
            low = std::min(low, sight->jumpAmt);
            EXPECT_FLOAT_EQ(sight->jumpAmt, control->gunDown);
        }
        EXPECT_FLOAT_EQ(sight->jumpAmt, 0.0f) << "the dip is over after landTime";
        return low;
    };
    seconds(1.0f);
    const float unzoomed = deepest(false);
    const float zoomed = deepest(true);
    // Requires a real dip first: two amounts of zero would also satisfy the half-as-much
    // comparison below.
    EXPECT_LT(unzoomed, -0.02f);
    EXPECT_NEAR(zoomed, unzoomed * 0.5f, 1e-3f);
}

TEST_F(CameraControlTest, AWorldRecentreCarriesTheEyeAcrossTheShiftAtOnce) {
    rig->transform().setParent(&root->transform());
    auto* recenter = world.createObject("World")->addComponent<kit::WorldRecenter>();
    recenter->player = player;
    recenter->recenterDistance = 100.0f;
    // Riding along the x axis at 6 units a second, across the recentre distance.
    player->transform().setPosition({96.0f, 0.0f, 0.0f});
    // Gives the eye time to catch up with the player at x = 96 before the ride starts.
    seconds(1.0f);
    // At 0.1 units a frame the player needs about 40 frames from 96 to 100, so 60 are enough. The
    // loop ends early once x drops below 50, which only the shift of the world can cause.
    for (int i = 0; i < 60 && player->transform().position().x > 50.0f; ++i) {
        player->transform().setPosition(player->transform().position() + Vec3(0.1f, 0.0f, 0.0f));
        frame();
    }
    // Stops the test if no shift happened, since the eye would then be near the player anyway and
    // the last check would prove nothing.
    ASSERT_LT(player->transform().position().x, 1.0f) << "the world moved back under the player";
    frame();
    EXPECT_NEAR(camera->transform().position().x, player->transform().position().x, 0.2f)
        << "the eye jumps with the world instead of gliding back across it";
}

}  // namespace
