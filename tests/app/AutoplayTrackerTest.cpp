/*
 * Feeds hand-made paths of timed positions to a tracker and compares the velocity and predicted
 * positions it returns with values worked out by hand. Samples go in with rising timestamps, and
 * velocity() then looks back over a window in seconds while the predict calls extend from the
 * newest sample. The cases cover steady motion, a sharp turn and a sudden jump.
 */
#include "app/AutoplayTracker.h"

#include <gtest/gtest.h>

namespace {

using app::AutoplayTracker;
using engine::Vec3;

constexpr double kFrame = 1.0 / 30.0;

void expectNear(Vec3 a, Vec3 b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(AutoplayTracker, LeadsAnAnimalRunningAtAnEvenPace) {
    AutoplayTracker tracker;
    EXPECT_EQ(tracker.velocity(1.0), Vec3(0.0f)) << "nothing to go on yet";
    for (int i = 0; i <= 30; ++i)
        tracker.sample(Vec3(7.0f * static_cast<float>(i * kFrame), 1.0f, 60.0f), i * kFrame);
    // Samples end at t = 1 s and x = 7, so half a second ahead is 7 * 1.5 = 10.5; prediction
    // counts from the newest sample.
    expectNear(tracker.velocity(0.25), Vec3(7.0f, 0.0f, 0.0f), 1e-3f);
    expectNear(tracker.predict(0.5), Vec3(7.0f * 1.5f, 1.0f, 60.0f), 1e-3f);
    expectNear(tracker.predictSoon(kFrame), Vec3(7.0f * static_cast<float>(1.0 + kFrame), 1.0f, 60.0f),
               1e-3f);
}

TEST(AutoplayTracker, TheShortViewFollowsATurnTheLongViewStillAverages) {
    AutoplayTracker tracker;
    double t = 0;
    for (int i = 0; i < 10; ++i, t += kFrame)
        tracker.sample(Vec3(static_cast<float>(t) * 6.0f, 0.0f, 0.0f), t);
    // The loop leaves t one frame past the last sample, so a frame is taken off to start the turn
    // exactly where the animal was seen last.
    const Vec3 turnAt = Vec3(static_cast<float>(t - kFrame) * 6.0f, 0.0f, 0.0f);
    for (int i = 1; i <= 3; ++i)
        tracker.sample(turnAt + Vec3(0.0f, 0.0f, 6.0f * static_cast<float>(i * kFrame)),
                       t + (i - 1) * kFrame);
    // 0.05 s spans about one and a half frames and sees only the new heading, while 0.25 s reaches
    // back before the turn.
    EXPECT_NEAR(tracker.velocity(0.05).x, 0.0f, 1e-3f);
    EXPECT_NEAR(tracker.velocity(0.05).z, 6.0f, 1e-3f);
    EXPECT_GT(tracker.velocity(0.25).x, 1.0f) << "the longer view still remembers the old heading";
}

TEST(AutoplayTracker, AJumpIsNotMotionToLead) {
    AutoplayTracker tracker;
    tracker.sample(Vec3(0.0f), 0.0);
    tracker.sample(Vec3(0.2f, 0.0f, 0.0f), kFrame);
    // Covering 49.8 units in one frame is about 1494 units per second. The whole one-second window
    // then reports zero, including the earlier 0.2 step, and predict() stays on the new position.
    tracker.sample(Vec3(50.0f, 0.0f, 0.0f), 2 * kFrame);
    EXPECT_EQ(tracker.velocity(1.0), Vec3(0.0f));
    expectNear(tracker.predict(1.0), Vec3(50.0f, 0.0f, 0.0f), 1e-4f);
    tracker.reset();
    EXPECT_EQ(tracker.predict(1.0), Vec3(0.0f));
}

}  // namespace
