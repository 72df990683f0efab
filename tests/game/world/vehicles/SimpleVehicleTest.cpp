/*
 * Covers SimpleVehicle on the shared car: the wheels roll in step with the path speed, StopCar
 * freezes them and wakes the object it is given, and reaching the end point raises the escape
 * event. The fixture adds a reader for the wheel angle and a scoped listener for the event.
 */
#include "VehicleWorld.h"

#include "engine/core/Transform.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace vehicles_test {
namespace {

class SimpleVehicleTest : public VehicleWorld {
protected:
    // The wheel's turn about its own x axis, in degrees, from its rest orientation.
    float spin(int i) const {
        // A pure x turn by a has q.x = sin(a/2) and q.w = cos(a/2), so twice the atan2 gives a
        // back. Whole turns are lost and the result can be negative.
        const engine::Quat q = wheels[i]->transform().localRotation();
        return glm::degrees(2.0f * std::atan2(q.x, q.w));
    }
    // Subscribes for as long as it lives.
    struct EscapeCount {
        int count = 0;
        EscapeCount() { game::SimpleVehicle::OnEnemyCarEscaped.add(this, &EscapeCount::escaped); }
        // The event belongs to the class and outlives this object, so a listener left in it would
        // point at a dead counter.
        ~EscapeCount() { game::SimpleVehicle::OnEnemyCarEscaped.remove(this, &EscapeCount::escaped); }
        void escaped() { ++count; }
    };
};

struct SpinCase {
    float speed;
    float dt;
};

// SimpleVehicleTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class WheelSpin : public SimpleVehicleTest, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(WheelSpin, FollowsThePathSpeedWhateverTheFrameRate) {
    mover->speed = GetParam().speed;
    seconds(0.5f, GetParam().dt);
    // The wheels turn 100 degrees per second for each unit of path speed: 1.5 for half a second
    // gives 75 degrees.
    const float expected = GetParam().speed * 100.0f * 0.5f;
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(std::fmod(spin(i) + 360.0f, 360.0f), std::fmod(expected, 360.0f), 2.0f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, WheelSpin,
                         ::testing::Values(SpinCase{1.0f, 0.02f}, SpinCase{1.5f, 1.0f / 144.0f},
                                           SpinCase{0.5f, 1.0f / 30.0f}));

TEST_F(SimpleVehicleTest, WheelsStandStillWhileThePathIsPausedOrTheCarInactive) {
    mover->pause(0);
    seconds(0.5f);
    EXPECT_NEAR(spin(0), 0.0f, 1e-3f);
    mover->resume();
    // The path is running again here, so only the inactive flag can hold the wheels still.
    vehicle->isActive = false;
    seconds(0.5f);
    EXPECT_NEAR(spin(0), 0.0f, 1e-3f);
}

TEST_F(SimpleVehicleTest, StopCarStopsTheWheelsActivatesTheObjectAndStartsItsCharacter) {
    driver->gameObject().setActive(false);
    vehicle->StopCar(&driver->gameObject());
    EXPECT_FALSE(vehicle->isActive);
    EXPECT_TRUE(driver->gameObject().activeSelf());
    EXPECT_EQ(driver->started, 1);
    const float before = spin(1);
    seconds(0.5f);
    EXPECT_FLOAT_EQ(spin(1), before);
}

TEST_F(SimpleVehicleTest, StopCarWithNoObjectOnlyStopsTheWheels) {
    vehicle->StopCar(nullptr);
    EXPECT_FALSE(vehicle->isActive);
    EXPECT_TRUE(mover->isMoving());
    EXPECT_EQ(driver->started, 0);
}

TEST_F(SimpleVehicleTest, StopCarIsReachableFromAWaypointCallList) {
    gang->setActive(false);
    EXPECT_TRUE(vehicle->callMethod("StopCar", engine::Value{engine::Ref<engine::GameObject>(gang)}));
    EXPECT_TRUE(gang->activeSelf());
    EXPECT_FALSE(vehicle->isActive);
}

TEST_F(SimpleVehicleTest, ReachingTheEndPointRaisesTheEscape) {
    int heard = 0;
    {
        EscapeCount escapes;
        vehicle->ReachedEndPoint_LevelFailed();
        heard = escapes.count;
    }
    // The count was copied out before the listener died, and this call raises the event with
    // nobody subscribed.
    vehicle->ReachedEndPoint_LevelFailed();
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(game::SimpleVehicle::OnEnemyCarEscaped.hasListeners());
}

}  // namespace
}  // namespace vehicles_test
