/*
 * Plays the two levels in which the player rides a vehicle, and checks the timing of the ride, the
 * road that is laid ahead of it and the view from the seat. The fixture's start call loads a level
 * and fills the manager, level and vehicle pointers that the riding check and the tests rely on,
 * so it comes first. The tests then step game time past known moments and compare positions with
 * values noted before the vehicle moved.
 */
#include "ScenarioPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/SplineMover.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "game/base/state/Constants.h"
#include "game/level/gameplay/GamePlayManager.h"
#include "game/level/gameplay/LevelScript.h"
#include "game/world/vehicles/ChopperWingsRotator.h"
#include "game/world/vehicles/CreatingNewPatch.h"
#include "kit/PlayerVitals.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {

using scenario::levelPath;
using SingleSceneTemplate::Constants;
using testing_support::GameHarness;

// Level indices count from zero; the trace in the last test adds one and prints 19 and 20.
constexpr int kSkyPatrol = 18;
constexpr int kNightHighway = 19;

// A ridden level, started the way the player starts it, with its vehicle at hand.
class RiddenLevel : public ::testing::Test {
protected:
    // Each pointer is read from the one before it, so the checks run in this order. A second call
    // replaces them, which lets one test go through several levels.
    void start(int index, const std::string& mode) {
        ASSERT_TRUE(game.startLevelAndWait(index, mode));
        gpm = game::GamePlayManager::gpm.get();
        ASSERT_NE(gpm, nullptr);
        level = gpm->_currentLevelScript.get();
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(level->isMovingVehicle);
        vehicle = level->Vehicle.get();
        ASSERT_NE(vehicle, nullptr);
    }
    // Being aboard means being parented somewhere under the vehicle, at whatever depth isChildOf
    // accepts; a missing player counts as not riding.
    bool riding() const {
        const kit::PlayerVitals* player = gpm->fpsPlayerScript.get();
        return player && player->transform().isChildOf(&vehicle->transform());
    }

    GameHarness game;
    game::GamePlayManager* gpm = nullptr;
    game::LevelScript* level = nullptr;
    engine::GameObject* vehicle = nullptr;
};

TEST_F(RiddenLevel, SkyPatrolPlaysTheDoorIntroThenLiftsOffWithThePlayerAboard) {
    start(kSkyPatrol, "day");
    const std::string heli = levelPath(kSkyPatrol) + "/Vehicle";
    auto* mover = vehicle->getComponent<engine::SplineMover>();
    ASSERT_NE(mover, nullptr);
    auto* rotor = game.component<game::ChopperWingsRotator>(heli + "/MainRotor");
    ASSERT_NE(rotor, nullptr);
    // Taken before the first step, so the later climb is measured from the pad and not from a
    // height already gained.
    const float padHeight = vehicle->transform().position().y;

    game.seconds(0.5);
    EXPECT_TRUE(riding()) << "the player sits in the door from the start";
    EXPECT_TRUE(game.isActive(heli + "/ChopperCamera"));
    EXPECT_TRUE(game.isActive(heli + "/TpcParent/TpcPlayer"));
    EXPECT_FALSE(mover->isMoving()) << "the helicopter waits on its pad";
    ASSERT_TRUE(game.press(Constants::TAG_BTN_OBJECTIVE_START));

    // The intro: the run starts 2.2 s in, the lift-off comes 7 s after that.
    game.seconds(8.0);
    // Eight seconds after the button is still short of 2.2 + 7 = 9.2, so the rotor turns but the
    // mover rests. The next wait reaches 9.5, just past the lift-off.
    EXPECT_FALSE(mover->isMoving());
    EXPECT_GT(rotor->speed, 0.0f);
    game.seconds(1.5);
    EXPECT_TRUE(mover->isMoving());
    EXPECT_FALSE(game.isActive(heli + "/ChopperCamera"));
    EXPECT_FALSE(game.isActive(heli + "/TpcParent/TpcPlayer"));
    EXPECT_TRUE(std::none_of(level->_sMs.begin(), level->_sMs.end(), [&](const auto& m) {
        return m.get() == mover;
    })) << "bullet time leaves the helicopter flying";

    game.seconds(8.0);
    EXPECT_GT(vehicle->transform().position().y, padHeight + 4.0f);
    EXPECT_TRUE(riding());
    engine::Camera* view = gpm->cameras.empty() ? nullptr : gpm->cameras[0].get();
    ASSERT_NE(view, nullptr);
    EXPECT_GT(view->transform().position().y, padHeight + 4.0f) << "the view rides along";
    EXPECT_EQ(game.errorsLogged(), 0u);
}

TEST_F(RiddenLevel, NightHighwayLaysItsRoadAheadOfThePickupOnlyOnceItDrives) {
    start(kNightHighway, "night");
    const engine::RenderSettings& sky = engine::RenderSettings::ensure(game.world());
    EXPECT_FLOAT_EQ(sky.fogDensity, 0.0006f);
    // With no channel negative, a sum of zero means that the fog is black.
    EXPECT_FLOAT_EQ(sky.fogColor.r + sky.fogColor.g + sky.fogColor.b, 0.0f);

    const std::string roadPath = levelPath(kNightHighway) + "/EndlessRoad";
    auto* road = game.component<game::CreatingNewPatch>(roadPath);
    ASSERT_NE(road, nullptr);
    std::array<engine::GameObject*, 3> pieces{};
    for (int i = 0; i < 3; ++i) {
        // Indexing the literal picks the letter, so i = 1 looks up PieceB.
        pieces[i] = game.find(roadPath + "/Piece" + std::string(1, "ABC"[i]));
        ASSERT_NE(pieces[i], nullptr);
    }
    auto along = [&](int i) { return pieces[i]->transform().localPosition().x; };
    const std::array<float, 3> laid{along(0), along(1), along(2)};
    // The length comes from the spacing of the first two pieces, so the checks below follow the
    // scene's own layout. Three lengths must equal kRoadLength: a piece that leaps that far lands
    // directly behind the third one, without gap or overlap.
    const float pieceLength = laid[1] - laid[0];
    EXPECT_NEAR(3.0f * pieceLength, game::CreatingNewPatch::kRoadLength, 1e-3f) << "the pieces make one leap";
    EXPECT_NEAR(laid[2] - laid[1], pieceLength, 1e-3f);

    auto* bEnd = game.component<engine::Collider>(roadPath + "/PieceB/Verge/EndTrigger");
    ASSERT_NE(bEnd, nullptr);

    // Standing at the start line with the objective up: nothing leapfrogs, and B's end waits for the gate.
    game.seconds(3.0);
    EXPECT_TRUE(riding());
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(along(i), laid[i]);
    // previousPatch holds the piece that leaps next: A while standing here, then B once A has gone
    // ahead.
    EXPECT_EQ(road->previousPatch.get(), pieces[0]);
    EXPECT_FALSE(bEnd->enabled());

    const float startZ = vehicle->transform().position().z;
    ASSERT_TRUE(game.press(Constants::TAG_BTN_OBJECTIVE_START));
    game.seconds(0.5);
    EXPECT_TRUE(bEnd->enabled()) << "the start gate armed it";
    game.seconds(1.5);
    // Starting from laid[0], a leap of three lengths ends at laid[2] plus one length. With starts
    // at 0, 100 and 200, piece A would move to 300.
    EXPECT_NEAR(along(0), laid[2] + pieceLength, 1e-3f) << "piece A now lies past C";
    EXPECT_EQ(road->previousPatch.get(), pieces[1]);
    game.seconds(2.0);
    EXPECT_NEAR(along(1), laid[1] + game::CreatingNewPatch::kRoadLength, 1e-3f);
    // The pickup is over the road all along: on the piece behind the one laid last.
    const float z = vehicle->transform().position().z;
    EXPECT_GT(z - startZ, 30.0f);
    // After two leaps the order along the road is C, A, B, so the pickup should be over A. The
    // bounds set a world z against a length measured in local x, which holds only while the
    // pieces' local x runs along world z at unit scale.
    const float aStart = pieces[0]->transform().position().z;
    EXPECT_GT(z, aStart);
    EXPECT_LT(z, aStart + pieceLength);
    EXPECT_EQ(game.errorsLogged(), 0u);
}

TEST_F(RiddenLevel, ThePlayerShootsFromTheRideItselfWithItsFrameInTheView) {
    // The eye sits a seated or kneeling height over the ride's floor, not on it, and the part of the ride
    // that frames the view out (the door's roof lip, the tailgate) lies inside the 1x view, looking out
    // level.
    struct Case {
        int level;
        const char* mode;
        const char* floor;
        const char* frame;
        float minEye, maxEye;
        bool frameAbove;
    };
    const Case cases[] = {{kSkyPatrol, "day", "Airframe/Floor", "Airframe/DoorHeader", 1.0f, 1.4f, true},
                          {kNightHighway, "night", "Body/BedFloor", "Body/TailgateCap", 0.8f, 1.2f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level + 1);
        start(c.level, c.mode);
        game.seconds(0.5);
        ASSERT_TRUE(riding());
        const std::string ride = levelPath(c.level) + "/Vehicle/";
        engine::GameObject* floor = game.find(ride + c.floor);
        engine::GameObject* frame = game.find(ride + c.frame);
        ASSERT_TRUE(floor && frame);
        const engine::Transform& body = vehicle->transform();
        // The three points are taken into the vehicle's own space, so its heading and place in the
        // level drop out of the comparison.
        const engine::Vec3 eye = body.inverseTransformPoint(gpm->fpsPlayerScript->transform().position());
        const engine::Vec3 under = body.inverseTransformPoint(floor->transform().position());
        const engine::Vec3 edge = body.inverseTransformPoint(frame->transform().position());
        EXPECT_GT(eye.y - under.y, c.minEye) << "the eye is not down on the floor";
        EXPECT_LT(eye.y - under.y, c.maxEye);
        // The door looks out sideways along x and the tailgate along z; the absolute value makes
        // the direction irrelevant. An edge 0.5 above the eye and 1.0 out rises atan2(0.5, 1.0),
        // about 26.6 degrees, and so passes the 30 degree limit.
        const float out = std::abs(c.frameAbove ? edge.x - eye.x : edge.z - eye.z);
        const float rise = glm::degrees(std::atan2(edge.y - eye.y, out));
        constexpr float kHalfView = 30.0f;  // the 1x lens is 60 degrees high
        if (c.frameAbove) {
            EXPECT_GT(rise, 0.0f);
        } else {
            EXPECT_LT(rise, 0.0f);
        }
        EXPECT_LT(std::abs(rise), kHalfView) << "the frame shows at the edge of the view";
    }
}

}  // namespace
