/*
 * Builds navigation meshes from small hand-made scenes and checks what comes out walkable,
 * reachable or refused. The tests fill an NavGeometry with a ground quad, boxes or a bare wall,
 * hand it to the builder and then question the returned mesh by nearest point or by path. A
 * refused build returns something that tests false, so the mesh is asserted before it is used, and
 * the reason for a refusal is read from the captured log.
 */
#include "engine/core/Log.h"
#include "engine/nav/NavMeshBuilder.h"

#include <gtest/gtest.h>

namespace {

using engine::NavGeometry;
using engine::NavPath;
using engine::Vec3;

// A 40 x 40 m ground quad at height 0, wound either way.
NavGeometry ground(bool upFacing) {
    NavGeometry g;
    g.vertices = {{-20, 0, -20}, {-20, 0, 20}, {20, 0, 20}, {20, 0, -20}};
    g.indices = upFacing ? std::vector<int>{0, 1, 2, 0, 2, 3} : std::vector<int>{0, 2, 1, 0, 3, 2};
    return g;
}

class WindingTest : public ::testing::TestWithParam<bool> {};

TEST_P(WindingTest, GroundIsWalkableWhicheverWayItIsWound) {
    NavGeometry g = ground(GetParam());
    auto corner = [&](int i) {
        return g.vertices[static_cast<std::size_t>(g.indices[static_cast<std::size_t>(i)])];
    };
    // For the upward winding the edges are (0, 0, 40) and (40, 0, 40), so the cross product has y
    // = 40 * 40 = 1600. The other winding swaps the edges and gives -1600, which the factor -1
    // turns positive again.
    ASSERT_GT(glm::cross(corner(1) - corner(0), corner(2) - corner(0)).y * (GetParam() ? 1 : -1), 0)
        << "the fixture winds the quad as intended";
    auto mesh = engine::NavMeshBuilder::build(g, {});
    ASSERT_TRUE(mesh);
    EXPECT_GT(mesh->polygonCount(), 0);
    Vec3 p;
    ASSERT_TRUE(mesh->nearest({3, 0, 4}, {0.5f, 1, 0.5f}, p));
    EXPECT_NEAR(p.x, 3, 1e-3);
    EXPECT_NEAR(p.z, 4, 1e-3);
    EXPECT_NEAR(p.y, 0, 0.3f);
}

INSTANTIATE_TEST_SUITE_P(BothWindings, WindingTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Up" : "Down"; });

TEST(NavMeshBuilderTest, PathGoesAroundABoxAndItsTopIsAnIsland) {
    NavGeometry g = ground(true);
    g.addBox({0, 1.25f, 0}, {6, 2.5f, 6}, engine::Mat4(1));
    auto mesh = engine::NavMeshBuilder::build(g, {});
    ASSERT_TRUE(mesh);
    NavPath path;
    ASSERT_TRUE(mesh->findPath({0, 0, -10}, {0, 0, 10}, {1, 2, 1}, path));
    EXPECT_FALSE(path.partial);
    ASSERT_GE(path.corners.size(), 3u) << "a straight line would cross the box";
    float length = 0;
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        length += glm::distance(path.corners[i - 1], path.corners[i]);
        for (float t = 0; t <= 1; t += 0.05f) {
            Vec3 p = glm::mix(path.corners[i - 1], path.corners[i], t);
            // The box covers -3 to 3 in x and z. The comparison is strict, so a path that runs
            // exactly along a face still passes.
            EXPECT_FALSE(std::abs(p.x) < 3 && std::abs(p.z) < 3)
                << "through the box at " << p.x << ", " << p.z;
        }
    }
    // The straight line is 20 m. The shortest way round the bare box passes two of its corners and
    // takes about 7.6 + 6 + 7.6 = 21.2 m, so 20.5 separates the two.
    EXPECT_GT(length, 20.5f);
    EXPECT_NEAR(path.corners.back().z, 10, 0.3f);

    NavPath toTop;
    // The box top is at 1.25 + 1.25 = 2.5. A vertical search extent of 1 keeps the end point from
    // matching the ground below it. The call still returns true, and only the partial flag tells
    // that the goal was not reached.
    ASSERT_TRUE(mesh->findPath({0, 0, -10}, {0, 2.5f, 0}, {1, 1, 1}, toTop));
    EXPECT_TRUE(toTop.partial) << "the top is not reachable from the ground";
}

TEST(NavMeshBuilderTest, SteepAndLowSpacesAreNotWalkable) {
    engine::NavMeshSettings settings;
    NavGeometry wall;
    wall.vertices = {{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}};
    wall.indices = {0, 1, 2, 0, 2, 3};
    engine::log::Capture capture;
    EXPECT_FALSE(engine::NavMeshBuilder::build(wall, settings));
    EXPECT_TRUE(capture.contains("navigation mesh not built: nothing is walkable"));

    NavGeometry crawl = ground(true);
    // Its underside is at 1.2 - 0.2 = 1.0 and its top at 1.4, so the search of 0.5 around height 0
    // below cannot pick up the top by mistake.
    crawl.addBox({0, 1.2f, 0}, {10, 0.4f, 10}, engine::Mat4(1));  // a slab 1 m above the ground
    auto mesh = engine::NavMeshBuilder::build(crawl, settings);
    ASSERT_TRUE(mesh);
    Vec3 p;
    EXPECT_FALSE(mesh->nearest({0, 0, 0}, {0.5f, 0.5f, 0.5f}, p)) << "no headroom under the slab";
    EXPECT_TRUE(mesh->nearest({0, 1.4f, 0}, {0.5f, 0.5f, 0.5f}, p)) << "its top is walkable";
    EXPECT_TRUE(mesh->nearest({15, 0, 15}, {0.5f, 0.5f, 0.5f}, p));
}

TEST(NavMeshBuilderTest, BrokenGeometryIsRefusedWithALogLine) {
    engine::log::Capture capture;
    NavGeometry broken = ground(true);
    // The quad has four vertices, so index 9 points past the end.
    broken.indices.push_back(9);
    EXPECT_FALSE(engine::NavMeshBuilder::build(broken, {}));
    EXPECT_FALSE(engine::NavMeshBuilder::build(NavGeometry{}, {}));
    EXPECT_TRUE(capture.contains("names a missing vertex"));
    EXPECT_TRUE(capture.contains("no level triangles"));
}

}  // namespace
