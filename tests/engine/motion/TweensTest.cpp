/*
 * Checks move and scale tweens by starting them on objects in a real World and sampling transforms
 * after a known number of frames. Tweens::of() gives the world's tween system, and ticking the
 * world advances it in game time, so the time scale slows or freezes tweens too. The tests centre
 * on how tweens end: by completing, by being replaced, by cancellation or with the destruction of
 * their object. Completion callbacks write to local variables, which shows whether and how often
 * they ran.
 */
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/motion/MotionModule.h"
#include "engine/motion/Tweens.h"
#include "support/VectorExpect.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec3;

using testing_support::expectNear;

class TweensTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::installMotion(world);
        // Comes after installMotion(), which sets up the motion systems in the world.
        tweens = engine::Tweens::of(world);
        object = world.createObject("Bullet");
    }
    void run(float seconds, float dt = 0.1f) {
        // Rounds to whole frames, since a float quotient just below an integer would otherwise
        // lose its last frame.
        int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) world.tick(dt);
    }
    Vec3 position() const { return object->transform().position(); }

    engine::World world;
    engine::Tweens* tweens = nullptr;
    engine::GameObject* object = nullptr;
};

TEST_F(TweensTest, LaterMoveTakesOverWhenItLeavesItsDelay) {
    int firstDone = 0;
    tweens->moveTo(*object, {.position = {10, 0, 0}, .time = 3, .onComplete = [&] { ++firstDone; }});
    // While this one waits out its delay, the first keeps moving the object: 2.4 s of 3 gives x =
    // 8.
    tweens->moveTo(*object, {.position = {0, 0, -5}, .delay = 2.5f, .time = 1});
    run(2.4f);
    expectNear(position(), {8, 0, 0});
    run(0.1f);
    // Recorded at 2.5 s, when the delay ends. The second tween starts from this point, about x =
    // 8.33, and not from where the object stood when moveTo() was called.
    Vec3 handOver = position();
    EXPECT_NEAR(handOver.x, 2.5f / 3 * 10, 1e-3);
    run(0.5f);
    expectNear(position(), glm::mix(handOver, Vec3(0, 0, -5), 0.5f));
    run(0.5f);
    expectNear(position(), {0, 0, -5});
    // Runs past 3 s, when the first tween would have ended. Had it merely been hidden, it would
    // pull the object to x = 10 or call its callback.
    run(1.0f);
    expectNear(position(), {0, 0, -5});
    EXPECT_EQ(firstDone, 0) << "the replaced tween never completes";
    EXPECT_FALSE(tweens->isTweening(*object));
}

TEST_F(TweensTest, LocalMoveRunsInGameTimeAndCompletesOnce) {
    engine::GameObject* parent = world.createObject("Parent");
    parent->transform().setPosition({100, 0, 0});
    engine::GameObject* child = world.createObject("Hole", &parent->transform());
    child->transform().setLocalPosition({4, 0, 0});
    int done = 0;
    tweens->moveTo(*child, {.position = {0, 2, 0}, .delay = 1, .time = 2, .isLocal = true, .onComplete = [&] {
                                ++done;
                            }});
    world.clock().setTimeScale(0.5f);
    // Two seconds at half scale are one game second, exactly the delay, so nothing has moved yet.
    run(2.0f);
    SCOPED_TRACE("one game second of delay");
    expectNear(child->transform().localPosition(), {4, 0, 0});
    run(2.0f);
    expectNear(child->transform().localPosition(), {2, 1, 0});
    // The target is relative to the parent at x = 100, so halfway is (2, 1, 0) locally and x = 102
    // in the world.
    expectNear(child->transform().position(), {102, 1, 0});
    world.clock().setTimeScale(0);
    run(5.0f);
    expectNear(child->transform().localPosition(), {2, 1, 0});
    world.clock().setTimeScale(1);
    // One second of travel is left, so this runs two seconds beyond the end; the callback must
    // still have run just once.
    run(3.0f);
    expectNear(child->transform().localPosition(), {0, 2, 0});
    EXPECT_EQ(done, 1);
}

TEST_F(TweensTest, PingPongScaleRunsForeverAndEndsQuietlyWithItsObject) {
    engine::GameObject* rect = world.createObject("Badge");
    rect->transform().setLocalScale(Vec3(1));
    bool completed = false;
    tweens->scaleTo(*rect,
                    {.scale = Vec3(1.1f), .time = 1, .loop = engine::TweenLoop::PingPong, .onComplete = [&] {
                         completed = true;
                     }});
    struct Sample {
        float at;
        float scale;
    };
    float elapsed = 0;
    // Sample times are absolute, and run() gets the difference. A round trip takes 2 s, so 10.5 s
    // is five trips plus 0.5 s, giving 1.05 again.
    for (Sample s : {Sample{0.5f, 1.05f}, {1.0f, 1.1f}, {1.5f, 1.05f}, {2.0f, 1.0f}, {10.5f, 1.05f}}) {
        run(s.at - elapsed);
        elapsed = s.at;
        EXPECT_NEAR(rect->transform().localScale().x, s.scale, 1e-4) << "at " << s.at;
        EXPECT_NEAR(rect->transform().localScale().z, s.scale, 1e-4);
    }
    EXPECT_TRUE(tweens->isTweening(*rect));

    // Opened just before the destruction, so the empty text below covers the tween's clean-up.
    engine::log::Capture capture;
    world.destroy(rect);
    run(1.0f);
    EXPECT_EQ(capture.text(), "");
    EXPECT_FALSE(completed);
}

TEST_F(TweensTest, DestroyedMoveTargetEndsWithoutCallback) {
    bool completed = false;
    engine::TweenId id =
        tweens->moveTo(*object, {.position = {5, 0, 0}, .time = 1, .onComplete = [&] { completed = true; }});
    run(0.5f);
    engine::log::Capture capture;
    world.destroy(object);
    run(2.0f);
    EXPECT_FALSE(completed);
    // An id may outlive its tween; asking about it then simply gives false.
    EXPECT_FALSE(tweens->isRunning(id));
    EXPECT_EQ(capture.text(), "");
}

TEST_F(TweensTest, CancelStopsWhereTheObjectIs) {
    engine::GameObject* other = world.createObject("Other");
    engine::TweenId keep = tweens->moveTo(*other, {.position = {0, 10, 0}, .time = 1});
    engine::TweenId drop = tweens->scaleTo(*other, {.scale = Vec3(3), .time = 1});
    tweens->moveTo(*object, {.position = {10, 0, 0}, .time = 1});
    run(0.5f);
    // Cancelling by object affects that object's tweens, while cancelling by id ends a single one,
    // so the other object's move carries on.
    tweens->cancel(*object);
    tweens->cancel(drop);
    run(1.0f);
    expectNear(position(), {5, 0, 0});
    // The scale was halfway from 1 to 3 when cancelled and stays there, with no jump to either
    // end.
    EXPECT_NEAR(other->transform().localScale().x, 2.0f, 1e-3);
    expectNear(other->transform().position(), {0, 10, 0});
    EXPECT_FALSE(tweens->isRunning(keep)) << "finished";
}

TEST_F(TweensTest, ScaleAndMoveOnOneObjectDoNotReplaceEachOther) {
    tweens->moveTo(*object, {.position = {2, 0, 0}, .time = 1});
    tweens->scaleTo(*object, {.scale = Vec3(2), .delay = 0.5f, .time = 1});
    run(1.0f);
    expectNear(position(), {2, 0, 0});
    // A later tween replaces only one of its own kind. After its 0.5 s delay the scale is half
    // done, at 1.5, while the move has finished.
    EXPECT_NEAR(object->transform().localScale().x, 1.5f, 1e-3);
}

TEST_F(TweensTest, EasingShapesProgressButKeepsTheEnds) {
    for (engine::Ease e :
         {engine::Ease::Linear, engine::Ease::InQuad, engine::Ease::OutQuad, engine::Ease::InOutQuad}) {
        // Both ends must be exact for each curve, or a tween would start with a jump or miss its
        // target.
        EXPECT_FLOAT_EQ(engine::applyEase(e, 0), 0);
        EXPECT_FLOAT_EQ(engine::applyEase(e, 1), 1);
    }
    // At half time InQuad lags behind linear, OutQuad is ahead of it, and InOutQuad crosses it.
    EXPECT_LT(engine::applyEase(engine::Ease::InQuad, 0.5f), 0.5f);
    EXPECT_GT(engine::applyEase(engine::Ease::OutQuad, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(engine::applyEase(engine::Ease::InOutQuad, 0.5f), 0.5f);
}

}  // namespace
