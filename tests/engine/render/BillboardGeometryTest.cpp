/*
 * Checks how a line renderer and a particle system are turned into vertices and indices on the
 * CPU, without drawing anything. Each geometry test configures one component in its own World,
 * passes it with view data to BillboardGeometry and inspects the vectors it fills. The assertions
 * index straight into those vectors, so they rely on the vertex order: two vertices per line point
 * and four corners per particle.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/BillboardGeometry.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(LineRenderer, PointsAreSetByIndexAndOutOfRangeWritesAreRefused) {
    World world;
    auto* line = world.createObject("Beam")->addComponent<LineRenderer>();
    line->setPositionCount(2);
    line->setPosition(1, {0, 0, 30});
    // Index 2 equals the count and -1 lies below it, so both writes are dropped without growing
    // the line.
    line->setPosition(2, {9, 9, 9});
    line->setPosition(-1, {9, 9, 9});
    ASSERT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->getPosition(0), Vec3(0));
    EXPECT_EQ(line->getPosition(1), Vec3(0, 0, 30));
    line->useWorldSpace = false;
    line->transform().setPosition({1, 0, 0});
    EXPECT_EQ(line->worldPoint(1), Vec3(1, 0, 30));
}

TEST(BillboardGeometry, LineRibbonTapersAndBlendsAlongItsLength) {
    World world;
    auto* line = world.createObject("Beam")->addComponent<LineRenderer>();
    line->positions = {{0, 0, 0}, {0, 0, 10}, {0, 0, 40}};
    line->startWidth = 1;
    line->endWidth = 0.2f;
    line->startColor = {1, 0, 0, 1};
    line->endColor = {0, 0, 1, 0};
    std::vector<Vertex> v;
    std::vector<std::uint32_t> idx;
    // Seen from above, the ribbon lies flat across x.
    BillboardGeometry::line(*line, {0, 50, 20}, v, idx);
    ASSERT_EQ(v.size(), 6u);
    EXPECT_EQ(idx.size(), 12u);
    auto width = [&](int i) { return glm::length(v[2 * i].position - v[2 * i + 1].position); };
    EXPECT_NEAR(width(0), 1.0f, 1e-4f);
    EXPECT_NEAR(width(1), 0.8f, 1e-4f);  // a quarter of the way along the length, not half of the points
    EXPECT_NEAR(width(2), 0.2f, 1e-4f);
    EXPECT_NEAR(std::abs(v[0].position.x - v[1].position.x), 1.0f, 1e-4f);
    EXPECT_EQ(v[0].color, Vec4(1, 0, 0, 1));
    // Point 1 lies 10 units along a length of 40, so blue is 0.25 of the way from 0 to 1.
    EXPECT_NEAR(v[2].color.b, 0.25f, 1e-4f);
    EXPECT_EQ(v[5].color, Vec4(0, 0, 1, 0));

    line->positions.resize(1);
    // The vectors still hold the first ribbon. Without clearing them the emptiness check could not
    // show that a single point yields no geometry.
    v.clear();
    idx.clear();
    BillboardGeometry::line(*line, {0, 50, 20}, v, idx);
    EXPECT_TRUE(v.empty());
}

TEST(BillboardGeometry, ParticleQuadsFaceTheCameraAtTheirSize) {
    World world;
    auto* ps = world.createObject("Smoke")->addComponent<ParticleSystem>();
    ps->startSize = ps->endSize = 2;
    ps->startSpeed = 0;
    ps->transform().setPosition({3, 4, 5});
    ps->emit(3);
    std::vector<Vertex> v;
    std::vector<std::uint32_t> idx;
    Vec3 right{1, 0, 0}, up{0, 1, 0};
    BillboardGeometry::particles(*ps, right, up, v, idx);
    ASSERT_EQ(v.size(), 12u);
    EXPECT_EQ(idx.size(), 18u);
    // With no speed the particles stay at (3, 4, 5). Size 2 means a half extent of 1, so corner 0
    // is the centre minus right and up, and corner 2 is the centre plus both.
    EXPECT_EQ(v[0].position, Vec3(2, 3, 5));
    EXPECT_EQ(v[2].position, Vec3(4, 5, 5));
    EXPECT_EQ(v[0].uv, Vec2(0, 0));
    EXPECT_EQ(v[2].uv, Vec2(1, 1));
}

}  // namespace
