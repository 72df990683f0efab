/*
 * Moves a player about and checks that the world stays put inside the recentring distance and
 * shifts as a whole beyond it, with one tick after each move to let the component act.
 */
#include "engine/core/World.h"
#include "kit/WorldRecenter.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec3;

class WorldRecenterTest : public ::testing::Test {
protected:
    WorldRecenterTest() {
        rig = world.createObject("Rig");
        player = world.createObject("Player", &rig->transform());
        scenery = world.createObject("Scenery");
        scenery->transform().setPosition({10.0f, 2.0f, 0.0f});
        recenter = world.createObject("World")->addComponent<kit::WorldRecenter>();
        recenter->player = player;
        recenter->recenterDistance = 50.0f;
        world.tick(1.0f / 60);
    }

    engine::World world;
    engine::GameObject* rig = nullptr;
    engine::GameObject* player = nullptr;
    engine::GameObject* scenery = nullptr;
    kit::WorldRecenter* recenter = nullptr;
};

// 30 and -30 on the ground lie about 42.4 from the origin, short of the 50 allowed.
TEST_F(WorldRecenterTest, APlayerWithinReachMovesNothing) {
    const float before = recenter->worldRecenterTime;
    player->transform().setPosition({30.0f, 5.0f, -30.0f});
    world.tick(1.0f / 60);
    EXPECT_FLOAT_EQ(scenery->transform().position().x, 10.0f);
    EXPECT_FLOAT_EQ(recenter->worldRecenterTime, before);
}

// 40 and -40 lie about 56.6 away, past 50. The offset (40, 0, -40) is taken from everything, so
// the scenery goes from x 10 to -30 and from z 0 to 40, both heights unchanged.
TEST_F(WorldRecenterTest, APlayerPastReachBringsEveryRootBackByHisGroundOffset) {
    player->transform().setPosition({40.0f, 5.0f, -40.0f});
    world.tick(1.0f / 60);
    const Vec3 p = player->transform().position();
    EXPECT_NEAR(p.x, 0.0f, 1e-4f);
    EXPECT_NEAR(p.y, 5.0f, 1e-4f) << "height is left alone";
    EXPECT_NEAR(p.z, 0.0f, 1e-4f);
    const Vec3 s = scenery->transform().position();
    EXPECT_NEAR(s.x, -30.0f, 1e-4f) << "the world keeps its shape round the player";
    EXPECT_NEAR(s.y, 2.0f, 1e-4f);
    EXPECT_NEAR(s.z, 40.0f, 1e-4f);
    EXPECT_NEAR(recenter->worldRecenterTime, world.clock().time(), 1e-4);
}

}  // namespace
