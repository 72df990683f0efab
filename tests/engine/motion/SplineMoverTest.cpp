/*
 * Drives a SplineMover along a square path in a real World and checks where it is and which
 * waypoints it has announced. The fixture wires one call list per waypoint to a WaypointLog, so
 * the order of arrivals can be read back as a list of indices. Tests start the mover, advance the
 * world in fixed frames through run(), and compare positions worked out as speed times game time.
 * Derived fixtures reuse this setup for the loop types and for paths read from JSON files, where
 * the path library's shared state has to be reset around each test.
 */
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/motion/MotionModule.h"
#include "engine/motion/PathLibrary.h"
#include "engine/motion/SplineMover.h"
#include "support/TempDir.h"
#include "support/VectorExpect.h"

#include <gtest/gtest.h>

namespace {

using engine::SplineLoop;
using engine::Vec3;

// Writes down the waypoints it is told about.
class WaypointLog : public engine::Component {
public:
    std::vector<int> reached;
    void Reached(int i) { reached.push_back(i); }
    // The call lists find their target by component and method name, so the method has to be
    // registered under the same "Reached" that SetUp() passes to add().
    static void reflect(engine::Reflection<WaypointLog>& r) { r.method("Reached", &WaypointLog::Reached); }
};

using testing_support::expectNear;

class SplineMoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::installMotion(world);
        engine::TypeRegistry::instance().add<WaypointLog>("WaypointLog");
        listener = world.createObject("Listener")->addComponent<WaypointLog>();
        pathObject = world.createObject("Path");
        path = pathObject->addComponent<engine::SplinePath>();
        // Three sides of a square, 10 units each: 30 units when open, 40 when closed. With the
        // Linear curve the distance along the path is plain arithmetic.
        path->points = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
        path->curve = engine::PathCurve::Linear;
        moverObject = world.createObject("Deer");
        mover = moverObject->addComponent<engine::SplineMover>();
        mover->path = path;
        mover->speed = 5;
        // Entry i belongs to waypoint i, so the list is sized to the points before calls are added
        // to it.
        mover->events.resize(path->points.size());
        for (std::size_t i = 0; i < mover->events.size(); ++i) {
            mover->events[i].add(&listener->gameObject(), "WaypointLog", "Reached", static_cast<int>(i));
        }
    }
    void run(float seconds, float dt = 0.1f) {
        // Adding 0.5 rounds to the nearest whole frame, so a quotient that lands just under 19
        // does not lose one. The time that passes is a multiple of dt: run(2.0f, 0.3f) gives 7
        // frames, or 2.1 seconds.
        int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) world.tick(dt);
    }
    Vec3 position() const { return moverObject->transform().position(); }
    using Reached = std::vector<int>;

    engine::World world;
    WaypointLog* listener = nullptr;
    engine::GameObject* pathObject = nullptr;
    engine::SplinePath* path = nullptr;
    engine::GameObject* moverObject = nullptr;
    engine::SplineMover* mover = nullptr;
};

TEST_F(SplineMoverTest, EachWaypointCallListFiresOnceWhenReached) {
    mover->startMove();
    // Waypoint 0 is announced inside startMove() itself, before any tick.
    EXPECT_EQ(listener->reached, Reached{0}) << "waypoint 0 at the start";
    // 1.9 s at speed 5 is 9.5 units, just short of waypoint 1 at 10; the next 0.2 s carries it to
    // 10.5.
    run(1.9f);
    EXPECT_EQ(listener->reached, Reached{0});
    run(0.2f);
    EXPECT_EQ(listener->reached, (Reached{0, 1}));
    // 7.1 s would be 35.5 units, but the open path ends at 30, so the mover stops on the last
    // point.
    run(5.0f);
    EXPECT_EQ(listener->reached, (Reached{0, 1, 2, 3}));
    EXPECT_FALSE(mover->isMoving());
    EXPECT_EQ(mover->currentWaypoint(), 3);
    expectNear(position(), {0, 0, 10});
}

TEST_F(SplineMoverTest, PausesAndResumesFromTheSamePoint) {
    mover->startMove();
    run(1.0f);
    expectNear(position(), {5, 0, 0});
    // Without a duration the pause lasts until resume().
    mover->pause();
    EXPECT_EQ(mover->currentSpeed(), 0.0f);
    run(3.0f);
    expectNear(position(), {5, 0, 0});
    mover->resume();
    EXPECT_EQ(mover->currentSpeed(), 5.0f);
    run(1.0f);
    expectNear(position(), {10, 0, 0});
    EXPECT_EQ(listener->reached, (Reached{0, 1}));

    mover->pause(1.0f);
    run(0.5f);
    expectNear(position(), {10, 0, 0});
    // The second half of the pause uses up 0.5 s, and the remaining 0.5 s moves it 2.5 units along
    // the next side.
    run(1.0f);
    SCOPED_TRACE("a timed pause resumes by itself");
    expectNear(position(), {10, 0, 2.5f});
}

TEST_F(SplineMoverTest, HandlerPausingAtAWaypointHoldsItThere) {
    // The mover's own waypoint list calls back into it during its update. A duration of 0 means an
    // open-ended pause, as the second later in this test shows.
    mover->events[1].add(moverObject, "SplineMover", "Pause", 0.0f);
    mover->startMove();
    // The seventh frame goes from 9 to 10.5 units and so crosses the waypoint midway. The pause
    // has to hold the mover at 10 and drop the leftover half unit.
    run(2.0f, 0.3f);
    expectNear(position(), {10, 0, 0});
    EXPECT_TRUE(mover->isPaused());
    run(1.0f);
    expectNear(position(), {10, 0, 0});
    mover->resume();
    // Another 2.1 s covers 10.5 units: past waypoint 2 and half a unit along the third side, where
    // z stays 10.
    run(2.1f, 0.3f);
    EXPECT_EQ(listener->reached, (Reached{0, 1, 2}));
    EXPECT_GT(position().z, 10.0f - 1e-3f);
}

TEST_F(SplineMoverTest, StallsAtTimeScaleZeroAndRunsInGameTime) {
    mover->startMove();
    run(1.0f);
    world.clock().setTimeScale(0);
    run(5.0f);
    expectNear(position(), {5, 0, 0});
    EXPECT_EQ(listener->reached, Reached{0});
    world.clock().setTimeScale(0.5f);
    // Two seconds at half scale are one game second, so the mover gains 5 units.
    run(2.0f);
    expectNear(position(), {10, 0, 0});
    // The new speed applies from the current point without restarting: 0.5 s at 10 adds 5 units.
    mover->changeSpeed(10);
    world.clock().setTimeScale(1);
    run(0.5f);
    expectNear(position(), {10, 0, 5});
    EXPECT_EQ(mover->currentSpeed(), 10.0f);
}

struct LoopCase {
    const char* name;
    SplineLoop loop;
    bool closed;
    std::vector<int> expected;  // after 65 units of travel
    bool moving;
};

class SplineLoopTest : public SplineMoverTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(SplineLoopTest, WaypointOrderFollowsTheLoopType) {
    const LoopCase& c = GetParam();
    path->closed = c.closed;
    mover->loopType = c.loop;
    mover->speed = 10;
    mover->startMove();
    run(6.5f);
    EXPECT_EQ(listener->reached, c.expected);
    EXPECT_EQ(mover->isMoving(), c.moving);
}

// Waypoints lie 10 units apart. OpenLoop jumps from 3 to 0 without travelling, so both are
// announced at 30 and again at 60 units. ClosedLoop travels the closing side, so 0 comes at 40 and
// 2 at 60. PingPong turns at 30 without announcing 3 twice and is back at 0 at 60.
INSTANTIATE_TEST_SUITE_P(
    Loops, SplineLoopTest,
    ::testing::Values(LoopCase{"OpenOnce", SplineLoop::None, false, {0, 1, 2, 3}, false},
                      LoopCase{"ClosedOnce", SplineLoop::None, true, {0, 1, 2, 3, 0}, false},
                      LoopCase{"OpenLoop", SplineLoop::Loop, false, {0, 1, 2, 3, 0, 1, 2, 3, 0}, true},
                      LoopCase{"ClosedLoop", SplineLoop::Loop, true, {0, 1, 2, 3, 0, 1, 2}, true},
                      LoopCase{"OpenPingPong", SplineLoop::PingPong, false, {0, 1, 2, 3, 2, 1, 0}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SplineMoverTest, StartsOnItsOwnOnlyWithTheFlagAndFacesAlongThePath) {
    // The fields are set after addComponent(), so the batch holds back the components' start until
    // endBatch(), when path and startOnAwake are in place.
    world.beginBatch();
    engine::GameObject* a = world.createObject("Auto");
    auto* automatic = a->addComponent<engine::SplineMover>();
    automatic->path = path;
    automatic->startOnAwake = true;
    engine::GameObject* b = world.createObject("Manual");
    auto* manual = b->addComponent<engine::SplineMover>();
    manual->path = path;
    world.endBatch();
    run(1.0f);
    EXPECT_TRUE(automatic->isMoving());
    EXPECT_FALSE(manual->isMoving());
    // Speed is left at its default here, and 5 units in one second shows that default to be 5.
    expectNear(a->transform().position(), {5, 0, 0});
    expectNear(a->transform().forward(), {1, 0, 0});
    run(2.0f);
    expectNear(a->transform().forward(), {0, 0, 1});
    expectNear(b->transform().position(), {0, 0, 0});
}

TEST_F(SplineMoverTest, FollowsChildWaypointsAndAMovedPath) {
    // With no points of its own, the path takes its child objects as waypoints, in the order they
    // were created.
    path->points.clear();
    for (Vec3 p : {Vec3(0, 0, 0), Vec3(0, 0, 20)})
        world.createObject("P", &pathObject->transform())->transform().setLocalPosition(p);
    pathObject->transform().setPosition({3, 0, 0});
    mover->startMove();
    run(2.0f);
    expectNear(position(), {3, 0, 10});
    // Moving the path mid-ride carries the mover along at its current distance: 10 units plus 1
    // for the 0.2 s, from the new origin. Waypoint positions cached at the start would fail this.
    pathObject->transform().setPosition({-3, 1, 0});
    run(0.2f);
    expectNear(position(), {-3, 1, 11});
}

TEST_F(SplineMoverTest, StopEndsAndStartBeginsAgainFromTheStart) {
    mover->startMove();
    run(3.0f);
    mover->stop();
    run(1.0f);
    expectNear(position(), {10, 0, 5});
    EXPECT_EQ(mover->currentSpeed(), 0.0f);
    mover->startMove();
    // No tick has run since startMove(), so the jump back to the start is immediate, as is the
    // second announcement of waypoint 0.
    expectNear(position(), {0, 0, 0});
    EXPECT_EQ(listener->reached, (Reached{0, 1, 0}));
}

class PathFileTest : public SplineMoverTest {
protected:
    void SetUp() override {
        SplineMoverTest::SetUp();
        // The library is static and outlives a test, so paths cached by an earlier one are dropped
        // before new files are looked up.
        engine::PathLibrary::clear();
        engine::PathLibrary::setLocator(
            [this](const std::string& name) -> std::optional<std::filesystem::path> {
                auto p = dir / ("paths/" + name + ".json");
                return std::filesystem::exists(p) ? std::optional(p) : std::nullopt;
            });
    }
    void TearDown() override {
        // The locator captures this fixture, so it must be removed before the fixture and its
        // temporary directory go away.
        engine::PathLibrary::setLocator(nullptr);
        engine::PathLibrary::clear();
    }
    engine::SplinePath* loadPath(const std::string& name) {
        // The file name must be set before the component starts and loads it, hence the batch.
        world.beginBatch();
        auto* p = world.createObject(name)->addComponent<engine::SplinePath>();
        p->file = name;
        world.endBatch();
        return p;
    }
    std::string file(const std::string& name) const { return (dir / ("paths/" + name + ".json")).string(); }
    testing_support::TempDir dir;
};

TEST_F(PathFileTest, ReadsPointsAndSkipsABadOneWithFileAndPath) {
    dir.write("paths/Trail.json",
              R"({"points": [[0, 0, 0], [4, 0], [8, 0, 0], [8, 0, 6]], "closed": false, "curve": "Linear"})");
    // Capturing has to begin before loadPath(), which does the logging.
    engine::log::Capture capture;
    engine::SplinePath* p = loadPath("Trail");
    EXPECT_TRUE(capture.contains(file("Trail") + ": /points/1: ")) << capture.text();
    ASSERT_EQ(p->points.size(), 3u);
    EXPECT_EQ(p->curve, engine::PathCurve::Linear);
    // The two-number entry is left out, so the path runs 8 units along x and then 6 along z.
    EXPECT_NEAR(p->length(), 14.0f, 1e-4);
}

TEST_F(PathFileTest, UnusablePathIsLoggedAndTheMoverStaysPut) {
    dir.write("paths/Stub.json", R"({"points": [[1, 2, 3]], "bends": 2})");
    dir.write("paths/Torn.json", R"({"points": [[1, 2, 3],)");
    engine::log::Capture capture;
    engine::SplinePath* stub = loadPath("Stub");
    loadPath("Torn");
    // No file exists for this name, so the locator returns nullopt and the message can give only
    // the path's name, not a file.
    loadPath("Absent");
    std::string text = capture.text();
    EXPECT_NE(text.find(file("Stub") + ": /bends: unknown key"), std::string::npos) << text;
    EXPECT_NE(text.find(file("Stub") + ": /points: a path needs at least two points"), std::string::npos);
    EXPECT_NE(text.find(file("Torn") + ": /points: not valid JSON"), std::string::npos);
    EXPECT_NE(text.find("path 'Absent': not found"), std::string::npos);
    mover->path = stub;
    // A spot away from the stub's single point, so that even a snap to the path would show.
    moverObject->transform().setPosition({7, 0, 7});
    mover->startMove();
    run(1.0f);
    EXPECT_FALSE(mover->isMoving());
    expectNear(position(), {7, 0, 7});
}

}  // namespace
