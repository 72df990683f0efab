/*
 * Tests coroutine sequences and timed calls run by components. A Runner logs a line before and
 * after each kind of wait; the tests start its sequences, advance the world in 0.1-second ticks
 * and compare the log. Starting runs a sequence up to its first wait, and later ticks resume it
 * according to game time, real time, frames or physics steps. The tests also show which actions
 * end a sequence early.
 */
#include "engine/core/World.h"
#include "engine/core/Reflection.h"

#include <gtest/gtest.h>

using engine::Sequence;

namespace {

struct Runner : engine::Component {
    std::vector<std::string> log;

    // The tag is taken by value because it is used after the wait: the coroutine frame keeps its
    // own copy, whereas a reference to the caller's temporary would dangle.
    Sequence steps(std::string tag, float wait) {
        log.push_back(tag + " begin");
        co_await engine::waitSeconds(wait);
        log.push_back(tag + " end");
    }
    Sequence real(float wait) {
        co_await engine::waitRealSeconds(wait);
        log.push_back("real end");
    }
    Sequence frames(int n) {
        for (int i = 0; i < n; ++i) {
            co_await engine::nextFrame();
            log.push_back("frame " + std::to_string(i));
        }
    }
    Sequence physics() {
        co_await engine::nextPhysicsStep();
        log.push_back("step");
    }
    Sequence inner() {
        log.push_back("inner begin");
        co_await engine::waitSeconds(1);
        log.push_back("inner end");
    }
    Sequence outer() {
        log.push_back("outer begin");
        // The inner body runs to its own wait straight away, so both "begin" lines appear before
        // any tick.
        co_await engine::until(inner());
        log.push_back("outer end");
    }
    void Ping() { log.push_back("ping"); }
    // Makes Ping reachable by its name, which is all that invoke() and cancelInvoke() are given.
    static void reflect(engine::Reflection<Runner>& r) { r.method("Ping", &Runner::Ping); }
};

struct SequenceTest : ::testing::Test {
    engine::World world;
    Runner* runner = nullptr;
    void SetUp() override {
        // The reflected methods belong to a registered type, so registration comes before the
        // component is made.
        engine::TypeRegistry::instance().add<Runner>("SequenceTestRunner");
        runner = world.createObject("Runner")->addComponent<Runner>();
    }
    void run(int frames, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i) world.tick(dt);
    }
};

TEST_F(SequenceTest, StartRunsUpToTheFirstWaitAtOnce) {
    runner->startSequence("a", runner->steps("a", 0.5f));
    EXPECT_EQ(runner->log, (std::vector<std::string>{"a begin"}));
    // 0.4 of the 0.5 seconds pass here, then 0.6 in total; the spare tick keeps rounding of the
    // sum from mattering.
    run(4);
    EXPECT_EQ(runner->log.size(), 1u);
    run(2);
    EXPECT_EQ(runner->log.back(), "a end");
}

TEST_F(SequenceTest, GameWaitsStallAtTimeScaleZeroButRealWaitsAndFramesRunOn) {
    world.clock().setTimeScale(0.0f);
    runner->startSequence("g", runner->steps("g", 0.2f));
    runner->startSequence("r", runner->real(0.25f));
    runner->startSequence("f", runner->frames(2));
    // Five real seconds at scale 0: the frame waits end on ticks 1 and 2, the 0.25 real wait on
    // tick 3, and the game wait not at all.
    run(50);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"g begin", "frame 0", "frame 1", "real end"}));
    world.clock().setTimeScale(1.0f);
    run(3);
    EXPECT_EQ(runner->log.back(), "g end");
}

TEST_F(SequenceTest, SlowMotionStretchesGameWaits) {
    world.clock().setTimeScale(0.25f);
    runner->startSequence("g", runner->steps("g", 1.0f));
    // Each tick is worth 0.025 of game time: 39 make 0.975, just short of 1.0, and 41 make 1.025.
    run(39);
    EXPECT_EQ(runner->log.back(), "g begin");
    run(2);
    EXPECT_EQ(runner->log.back(), "g end");
}

TEST_F(SequenceTest, PhysicsStepWaitsResumeOnlyOnAStep) {
    runner->startSequence("p", runner->physics());
    world.clock().setTimeScale(0.0f);
    run(5);
    EXPECT_TRUE(runner->log.empty());
    world.clock().setTimeScale(1.0f);
    // A frame of 0.02 is exactly one physics step.
    run(1, 0.02f);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"step"}));
}

TEST_F(SequenceTest, StopByNameStopsEveryInstanceAndParallelInstancesRun) {
    runner->startSequence("x", runner->steps("x1", 0.3f));
    runner->startSequence("x", runner->steps("x2", 0.3f));
    runner->startSequence("y", runner->steps("y", 0.3f));
    EXPECT_TRUE(runner->isSequenceRunning("x"));
    // Both sequences named "x" were already waiting, so their "begin" lines stay, but neither
    // reaches "end".
    runner->stopSequence("x");
    EXPECT_FALSE(runner->isSequenceRunning("x"));
    run(5);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"x1 begin", "x2 begin", "y begin", "y end"}));
}

TEST_F(SequenceTest, RestartKeepsOneInstance) {
    runner->restartSequence("shot", runner->steps("s1", 0.3f));
    // Ends the first instance in its wait and then runs the new one, so "s1 end" never appears.
    runner->restartSequence("shot", runner->steps("s2", 0.3f));
    run(5);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"s1 begin", "s2 begin", "s2 end"}));
}

TEST_F(SequenceTest, DisablingKeepsSequencesDeactivatingStopsThem) {
    runner->startSequence("a", runner->steps("a", 0.2f));
    runner->setEnabled(false);
    // A disabled component still has its sequences advanced; only deactivating its object drops
    // them.
    run(3);
    EXPECT_EQ(runner->log.back(), "a end");
    runner->setEnabled(true);
    runner->startSequence("b", runner->steps("b", 0.2f));
    runner->gameObject().setActive(false);
    // Reactivation does not bring the dropped sequence back, hence no "b end".
    runner->gameObject().setActive(true);
    run(3);
    EXPECT_EQ(runner->log.back(), "b begin");
}

TEST_F(SequenceTest, NestedSequenceIsAwaitedAndStoppingEitherEndsBoth) {
    runner->startSequence("outer", runner->outer());
    run(12);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"outer begin", "inner begin", "inner end", "outer end"}));

    runner->log.clear();
    runner->startSequence("outer", runner->outer());
    runner->stopAllSequences();
    run(12);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"outer begin", "inner begin"}));
    // The outer sequence was suspended inside the inner one; a count of 0 shows that the inner was
    // not left behind in the scheduler.
    EXPECT_EQ(world.scheduler().runningCount(), 0u);
}

TEST_F(SequenceTest, TimedCallsByNameOnceAndRepeating) {
    runner->invoke("Ping", 0.25f);
    runner->invokeRepeating("Ping", 1.0f, 0.5f);
    // At 0.3 only the single call (0.25) has fired. The repeating one follows at 1.0 and then
    // every 0.5.
    run(3);
    EXPECT_EQ(runner->log.size(), 1u);
    run(8);  // t = 1.1: repeating fired once
    EXPECT_EQ(runner->log.size(), 2u);
    run(5);  // t = 1.6
    EXPECT_EQ(runner->log.size(), 3u);
    runner->cancelInvoke("Ping");
    // Two more seconds would have brought four further calls, at 2.0, 2.5, 3.0 and 3.5.
    run(20);
    EXPECT_EQ(runner->log.size(), 3u);
}

}  // namespace
