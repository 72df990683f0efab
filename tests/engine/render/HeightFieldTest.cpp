#include "engine/render/HeightField.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using namespace engine;

TEST(HeightField, SameSeedSameGroundOtherSeedOtherGround) {
    HeightField a, b, c;
    c.seed = a.seed + 1;
    int differ = 0;
    for (float x = -40; x <= 40; x += 7.3f) {
        for (float z = -40; z <= 40; z += 5.1f) {
            EXPECT_EQ(a.heightAt(x, z), b.heightAt(x, z));
            if (std::abs(a.heightAt(x, z) - c.heightAt(x, z)) > 0.05f) ++differ;
        }
    }
    EXPECT_GT(differ, 50);
}

TEST(HeightField, BasinHasAFlatBottomAndLeavesFarGroundAlone) {
    HeightField plain;
    HeightField lake = plain;
    lake.basins.push_back({{10, -5}, 12, 3});
    EXPECT_NEAR(lake.heightAt(10, -5), plain.baseHeight - 3, 1e-5f);
    EXPECT_NEAR(lake.heightAt(12, -4), plain.baseHeight - 3, 1e-5f);  // inside the flat third
    EXPECT_EQ(lake.heightAt(40, 30), plain.heightAt(40, 30));
    // On level ground the wall climbs from the bottom back to the base height.
    HeightField level;
    level.amplitude = 0;
    level.basins = lake.basins;
    float wall = level.heightAt(10 + 9, -5);
    EXPECT_GT(wall, level.baseHeight - 3);
    EXPECT_LT(wall, level.baseHeight);
}

TEST(HeightField, NormalsPointUpAndLeanAwayFromSlopes) {
    HeightField flat;
    flat.amplitude = 0;
    EXPECT_NEAR(flat.normalAt(3, 4).y, 1.0f, 1e-6f);
    HeightField bowl = flat;
    bowl.basins.push_back({{0, 0}, 10, 4});
    // On the east wall of a dip the ground rises eastwards, so the normal leans west.
    Vec3 n = bowl.normalAt(6, 0);
    EXPECT_GT(n.y, 0.0f);
    EXPECT_LT(n.x, -0.05f);
}

TEST(HeightField, ReadsItsKeysAndReportsBadOnes) {
    HeightField f;
    LoadContext ctx("test", nullptr);
    f.read(nlohmann::json::parse(R"({"width": 50, "resolution": 9000, "seed": 4,
                                     "basins": [{"center": [1, 2], "radius": 5, "depth": 1}], "hieght": 3})"),
           ctx);
    EXPECT_EQ(f.width, 50);
    EXPECT_EQ(f.resolution, 512);  // clamped: a typo must not ask for a billion triangles
    EXPECT_EQ(f.seed, 4);
    ASSERT_EQ(f.basins.size(), 1u);
    EXPECT_EQ(f.basins[0].center, Vec2(1, 2));
    EXPECT_EQ(ctx.errors(), 1);  // the misspelt key
}

}  // namespace
