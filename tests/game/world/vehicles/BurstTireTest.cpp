/*
 * Checks what HitTire does to the car that VehicleWorld builds: at once the stop, the crash clip
 * and the accident event, and later the follow-up chosen by isCharacterEscaped or isGang. The
 * tests set a flag on a tyre, call HitTire directly and step simulated time so that they look just
 * before and just after a delay.
 */
#include "VehicleWorld.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"

namespace vehicles_test {
namespace {

class BurstTireTest : public VehicleWorld {
protected:
    // One enabled collider is enough for true, so a false result proves that all four wheels are
    // off, not just the one that was hit.
    bool wheelCollidersOn() const {
        for (engine::GameObject* w : wheels)
            if (w->getComponent<engine::BoxCollider>()->enabled()) return true;
        return false;
    }
};

TEST_F(BurstTireTest, AHitStopsTheCarPlaysTheCrashTurnsOffTheWheelsAndRaisesTheAccident) {
    seconds(1.0f);
    ASSERT_TRUE(mover->isMoving());
    ASSERT_TRUE(wheelCollidersOn());
    tires[2]->HitTire();
    EXPECT_FALSE(mover->isMoving());
    EXPECT_TRUE(crash->isPlaying("Crash"));
    EXPECT_FALSE(vehicle->isActive);
    EXPECT_FALSE(wheelCollidersOn());
    EXPECT_EQ(accidents, 1);
    // Six seconds outlast both the two-second gang delay and the five-second escape delay, so a
    // follow-up started without its flag would show here.
    seconds(6.0f);
    EXPECT_FALSE(door->isPlaying());
    EXPECT_EQ(driver->alerted, 0);
    EXPECT_FALSE(gang->activeSelf());
}

TEST_F(BurstTireTest, AnEscapingCriminalGetsOutFiveSecondsLaterWithoutAnAccident) {
    tires[0]->isCharacterEscaped = true;
    tires[0]->HitTire();
    EXPECT_FALSE(mover->isMoving());
    EXPECT_EQ(accidents, 0);
    seconds(4.9f);
    EXPECT_FALSE(door->isPlaying("CriminalCarDoorOpenAnim"));
    EXPECT_EQ(driver->alerted, 0);
    seconds(0.2f);
    EXPECT_TRUE(door->isPlaying("CriminalCarDoorOpenAnim"));
    EXPECT_EQ(driver->alerted, 1);
    EXPECT_TRUE(driver->gameObject().activeSelf());
    EXPECT_FALSE(gang->activeSelf());
}

TEST_F(BurstTireTest, AGangReplacesTheDriverTwoSecondsLater) {
    tires[1]->isGang = true;
    tires[1]->HitTire();
    EXPECT_EQ(accidents, 0);
    seconds(1.9f);
    EXPECT_TRUE(driver->gameObject().activeSelf());
    EXPECT_FALSE(gang->activeSelf());
    seconds(0.2f);
    EXPECT_FALSE(driver->gameObject().activeSelf());
    EXPECT_TRUE(gang->activeSelf());
    EXPECT_EQ(driver->alerted, 0);
    EXPECT_FALSE(door->isPlaying());
}

TEST_F(BurstTireTest, ASecondHitRepeatsTheWholeSequence) {
    tires[3]->HitTire();
    // Undoes the first hit by hand, otherwise the checks below would pass on state left over from
    // it.
    crash->stop();
    mover->startMove();
    tires[3]->HitTire();
    EXPECT_EQ(accidents, 2);
    EXPECT_FALSE(mover->isMoving());
    EXPECT_TRUE(crash->isPlaying("Crash"));

    tires[0]->isCharacterEscaped = true;
    tires[0]->HitTire();
    // The hits are 1 s apart, so their alerts fall due 5 s and 6 s after the first one. The checks
    // at 5.1 s and 6.1 s see one alert, then two, which shows that a new hit does not cancel a
    // pending one.
    seconds(1.0f);
    tires[0]->HitTire();
    seconds(4.1f);
    EXPECT_EQ(driver->alerted, 1);
    seconds(1.0f);
    EXPECT_EQ(driver->alerted, 2);
    EXPECT_EQ(accidents, 2);
}

TEST_F(BurstTireTest, ATyreWithNothingSetOnlyRaisesTheAccident) {
    engine::GameObject* loose = world.createObject("LooseTyre");
    auto* tire = loose->addComponent<game::BurstTire>();
    tire->isCharacterEscaped = true;
    tire->HitTire();
    seconds(5.5f);
    EXPECT_EQ(accidents, 0);
    EXPECT_TRUE(mover->isMoving());
    tire->isCharacterEscaped = false;
    tire->HitTire();
    EXPECT_EQ(accidents, 1);
}

}  // namespace
}  // namespace vehicles_test
