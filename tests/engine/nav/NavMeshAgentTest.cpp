/*
 * Builds a navigation mesh from source components and checks how an agent plans, walks and stops
 * on it. The fixture lays out a field, a wall and an agent; setDestination() plans a path around
 * the wall, and ticks then move the agent along it until hasPath() turns false. The mesh belongs
 * to the world's NavigationSystem, which raises a generation number when sources change and it
 * rebuilds. Failures show as false returns and log text, with the agent left where it is.
 */
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavigationModule.h"
#include "engine/nav/NavigationSystem.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec3;

// A 40 x 40 m field with a wall 16 m wide, 3 m high and 1 m thick across the middle.
class NavAgentTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::installNavigation(world);
        // Batched so that sources and agent have their shapes, positions and speeds before they
        // start up.
        world.beginBatch();
        auto* field = world.createObject("Field")->addComponent<engine::NavMeshSource>();
        field->vertices = {{-20, 0, -20}, {20, 0, -20}, {20, 0, 20}, {-20, 0, 20}};
        field->indices = {0, 1, 2, 0, 2, 3};
        wall = world.createObject("Wall");
        // The box is centred on its object, so a height of 3 needs y = 1.5 to stand on the ground.
        // It covers x from -8 to 8 and z from -0.5 to 0.5.
        wall->transform().setPosition({0, 1.5f, 0});
        auto* box = wall->addComponent<engine::NavMeshSource>();
        box->shape = engine::NavShape::Box;
        box->size = {16, 3, 1};
        agentObject = world.createObject("Soldier");
        agentObject->transform().setPosition({0, 0, -6});
        agent = agentObject->addComponent<engine::NavMeshAgent>();
        agent->speed = 4;
        // High enough to reach speed 4 in two steps of 0.05 s, so the walks are hardly shaped by
        // acceleration.
        agent->acceleration = 60;
        world.endBatch();
    }
    Vec3 position() const { return agentObject->transform().position(); }
    // Steps until the agent has no path or `seconds` pass; returns every position it went through.
    std::vector<Vec3> walk(float seconds, float dt = 0.05f) {
        // The trail starts with the position before the first tick, so it is not empty even when
        // there is no path.
        std::vector<Vec3> trail{position()};
        for (float t = 0; t < seconds && agent->hasPath(); t += dt) {
            world.tick(dt);
            trail.push_back(position());
        }
        return trail;
    }

    engine::World world;
    engine::GameObject* wall = nullptr;
    engine::GameObject* agentObject = nullptr;
    engine::NavMeshAgent* agent = nullptr;
};

TEST_F(NavAgentTest, WalksAroundTheWallToItsDestination) {
    ASSERT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->setDestination({0, 0, 6}));
    EXPECT_TRUE(agent->hasPath());
    EXPECT_GT(agent->remainingDistance(), 16.0f) << "the way round is longer than the 12 m straight line";
    std::vector<Vec3> corners = agent->corners();
    // A bend between start and end needs at least three corners; this also makes the size() - 2
    // index below valid.
    ASSERT_GE(corners.size(), 3u);
    // Taken before walking, since the path is gone on arrival. The height is dropped because
    // facing is compared in the ground plane.
    Vec3 lastLeg = corners.back() - corners[corners.size() - 2];
    lastLeg.y = 0;
    std::vector<Vec3> trail = walk(30);
    EXPECT_FALSE(agent->hasPath()) << "arrived";
    EXPECT_NEAR(position().x, 0, 0.3f);
    EXPECT_NEAR(position().z, 6, 0.3f);
    float widest = 0;
    for (const Vec3& p : trail) {
        // Checks the wall's footprint at each recorded step, so a shortcut through it fails even
        // if the agent arrives. `widest` then confirms that it passed an end of the wall.
        EXPECT_FALSE(std::abs(p.x) < 8 && std::abs(p.z) < 0.5f)
            << "inside the wall at " << p.x << ", " << p.z;
        widest = std::max(widest, std::abs(p.x));
    }
    EXPECT_GT(widest, 8.0f);
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    EXPECT_GT(glm::dot(agentObject->transform().forward(), glm::normalize(lastLeg)), 0.95f)
        << "faces the way it last walked";
}

TEST_F(NavAgentTest, SpeedAccelerationStopAndResumeShapeTheWalk) {
    agent->acceleration = 8;
    agent->setDestination({-15, 0, -6});
    world.tick(0.1f);
    // One step from rest: 8 * 0.1 = 0.8.
    EXPECT_NEAR(glm::length(agent->velocity()), 0.8f, 1e-3) << "accelerates from rest";
    for (int i = 0; i < 20; ++i) world.tick(0.1f);
    EXPECT_NEAR(glm::length(agent->velocity()), 4.0f, 1e-3) << "capped by speed";

    agent->stop();
    // stop() holds the agent at once but keeps the path, so resume() can go on without a new
    // destination.
    Vec3 held = position();
    for (int i = 0; i < 10; ++i) world.tick(0.1f);
    EXPECT_EQ(position(), held);
    EXPECT_TRUE(agent->hasPath());
    EXPECT_TRUE(agent->isStopped());
    agent->resume();
    agent->speed = 0;
    for (int i = 0; i < 30; ++i) world.tick(0.1f);
    // Braking from 4 at a rate of 8 takes about 4 * 4 / (2 * 8) = 1 m, which is the drift allowed
    // here.
    EXPECT_NEAR(glm::distance(position(), held), 0, 1.0f) << "speed 0 brakes to a halt";
    Vec3 halted = position();
    world.tick(0.1f);
    EXPECT_EQ(position(), halted);

    agent->speed = 4;
    world.clock().setTimeScale(0);
    for (int i = 0; i < 10; ++i) world.tick(0.1f);
    EXPECT_EQ(position(), halted) << "no game time, no walking";
    world.clock().setTimeScale(1);
    walk(20);
    EXPECT_NEAR(position().x, -15, 0.3f);
}

TEST_F(NavAgentTest, AgentOffTheMeshReportsItAndStaysPut) {
    struct Case {
        const char* name;
        Vec3 where;
    };
    // The second place lies over the field but 10 m up: being above the mesh is not enough, the
    // height has to be near it too.
    for (const Case& c : {Case{"far away", {100, 0, 100}}, Case{"high above", {0, 10, -6}}}) {
        SCOPED_TRACE(c.name);
        agentObject->transform().setPosition(c.where);
        EXPECT_FALSE(agent->isOnNavMesh());
        EXPECT_FALSE(agent->setDestination({0, 0, 6}));
        EXPECT_FALSE(agent->hasPath());
        for (int i = 0; i < 20; ++i) world.tick(0.1f);
        EXPECT_EQ(position(), c.where);
    }
    // warp() reports whether the target is on the mesh. The good warp puts the agent back on it,
    // so the last failure is due to the destination alone.
    EXPECT_FALSE(agent->warp({50, 0, 0}));
    EXPECT_TRUE(agent->warp({5, 0, 5}));
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->setDestination({90, 0, 0})) << "destination far off the mesh";
}

TEST_F(NavAgentTest, RemovingTheWallRebuildsTheMeshAndTheAgentPlansAgain) {
    auto* nav = world.system<engine::NavigationSystem>();
    ASSERT_TRUE(nav->navMesh());
    // Read before the wall goes, so that the rebuild can be told apart from the first build.
    std::uint64_t before = nav->generation();
    agent->setDestination({0, 0, 6});
    world.destroy(wall);
    world.tick(0.05f);
    world.tick(0.05f);
    EXPECT_GT(nav->generation(), before);
    ASSERT_TRUE(agent->hasPath());
    // The old way round was over 16 m, so a value this low can only come from a new plan.
    EXPECT_LT(agent->remainingDistance(), 12.5f) << "straight through where the wall was";
}

TEST_F(NavAgentTest, BadSourceIsLoggedAndLeftOut) {
    engine::log::Capture capture;
    auto* bad = world.createObject("Rubble")->addComponent<engine::NavMeshSource>();
    bad->vertices = {{0, 0, 0}, {1, 0, 0}};
    // Two vertices allow the indices 0 and 1, so the third entry points past the end. The whole
    // source is left out, not just the triangle.
    bad->indices = {0, 1, 2};
    auto* nav = world.system<engine::NavigationSystem>();
    ASSERT_TRUE(nav->navMesh()) << "the other sources still build";
    EXPECT_TRUE(capture.contains("'Rubble': NavMeshSource indices/2 names vertex 2 of 2; left out"))
        << capture.text();
    EXPECT_TRUE(agent->setDestination({0, 0, 6}));
}

TEST(NavigationSystemTest, NoSourcesMeansNoMeshAndAgentsAreOff) {
    engine::World world;
    engine::installNavigation(world);
    auto* agent = world.createObject("Lost")->addComponent<engine::NavMeshAgent>();
    // Without sources the mesh pointer is null rather than an empty mesh, so callers have to check
    // it.
    EXPECT_EQ(world.system<engine::NavigationSystem>()->navMesh(), nullptr);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->setDestination({1, 0, 1}));
    world.tick(0.1f);
    EXPECT_EQ(agent->transform().position(), Vec3(0));
}

}  // namespace
