/*
 * Pins the arithmetic of the frame clock and of the math helpers. The clock tests feed frame
 * lengths through beginFrame() and then read the scaled delta, the fixed steps that became due,
 * and the smoothed time. The math tests compare rotations by their effect or by dot product rather
 * than by raw components.
 */
#include "engine/core/Clock.h"
#include "engine/core/Math.h"

#include <gtest/gtest.h>

TEST(ClockTest, FixedStepsFollowScaledTimeAndLongFramesAreCapped) {
    engine::Clock c;
    c.beginFrame(0.05f);
    // A step is 0.02 long: 0.05 gives two and leaves 0.01, and 0.06 then gives three.
    EXPECT_EQ(c.takeFixedSteps(), 2);
    c.beginFrame(0.05f);
    EXPECT_EQ(c.takeFixedSteps(), 3) << "the 0.01 left over carries";
    c.beginFrame(5.0f);
    EXPECT_FLOAT_EQ(c.deltaTime(), engine::Clock::kMaxFrameTime);
    // Drains the steps owed by the long frame, which would otherwise show up in the zero-scale
    // check below.
    c.takeFixedSteps();
    c.setTimeScale(0.0f);
    c.beginFrame(0.1f);
    EXPECT_EQ(c.deltaTime(), 0.0f);
    EXPECT_EQ(c.takeFixedSteps(), 0);
    // Real time ignores both the cap and the scale, so the full 5 seconds count.
    EXPECT_GT(c.realTime(), 5.0);
    c.setTimeScale(0.5f);
    c.beginFrame(0.08f);
    EXPECT_EQ(c.takeFixedSteps(), 2);
}

TEST(ClockTest, SmoothedFrameTimeMovesAFifthOfTheWay) {
    engine::Clock c;
    c.beginFrame(0.1f);
    c.beginFrame(0.2f);
    // The first frame sets the value outright; the second adds 0.2 * (0.2 - 0.1).
    EXPECT_NEAR(c.smoothDeltaTime(), 0.12f, 1e-6f);
}

TEST(MathTest, RoundingAnglesAndClampedInterpolation) {
    using namespace engine::math;
    EXPECT_EQ(roundHalfToEven(2.5f), 2);
    EXPECT_EQ(roundHalfToEven(3.5f), 4);
    EXPECT_EQ(roundHalfToEven(-2.5f), -2);
    EXPECT_FLOAT_EQ(clampAngle(-370.0f, -60.0f, 60.0f), -10.0f);
    EXPECT_FLOAT_EQ(lerp(0.0f, 10.0f, 1.5f), 10.0f);
    engine::Quat a = fromEuler({0, 0, 0}), b = fromEuler({0, 90, 0});
    EXPECT_NEAR(glm::dot(slerp(a, b, 3.0f), b), 1.0f, 1e-5f);
}

TEST(MathTest, EulerRoundTripAndAxes) {
    using namespace engine::math;
    for (engine::Vec3 e : {engine::Vec3(10, 20, 30), engine::Vec3(80, 200, 5), engine::Vec3(0, 359, 0)}) {
        engine::Vec3 back = toEuler(fromEuler(e));
        // Squared because q and -q are the same rotation, and the angles that come back may differ
        // from those put in.
        EXPECT_NEAR(glm::dot(fromEuler(back), fromEuler(e)) * glm::dot(fromEuler(back), fromEuler(e)), 1.0f, 1e-4f);
    }
    engine::Vec3 f = fromEuler({0, 90, 0}) * engine::kForward;
    EXPECT_NEAR(f.x, 1.0f, 1e-5f) << "yaw +90 turns forward to +X";
    engine::Vec3 down = fromEuler({90, 0, 0}) * engine::kForward;
    EXPECT_NEAR(down.y, -1.0f, 1e-5f) << "pitch +90 looks down";
    engine::Quat look = lookRotation({1, 0, 1});
    EXPECT_NEAR(glm::length(look * engine::kForward - glm::normalize(engine::Vec3(1, 0, 1))), 0.0f, 1e-5f);
}
