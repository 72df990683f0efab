/*
 * Checks the laser beam's length, its jitter, its direction and the spark at its end. The fixture
 * hangs a LaserBeam, a LineRenderer and a child particle system on one object; each test adds
 * walls or changes fields, ticks the world and compares the beam's own numbers with the points in
 * the line. Points lie one unit apart, so the number of points stands for the length.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/world/sniper/LaserBeam.h"
#include "support/FrameTime.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <vector>

namespace {

using game::LaserBeam;

using testing_support::kFrameSeconds;

// A beam at (2, 1, 0) pointing down +Z with a spark under it, and walls placed ahead of it by each test.
class LaserBeamTest : public ::testing::Test {
protected:
    LaserBeamTest() {
        engine::installPhysics(world);
        // The fields and the spark child are filled in inside one batch, so they are in place when
        // it ends.
        world.beginBatch();
        engine::GameObject* obj = world.createObject("LaserBeam");
        obj->transform().setPosition(origin);
        line = obj->addComponent<engine::LineRenderer>();
        beam = obj->addComponent<LaserBeam>();
        beam->laserWidth = 0.03f;
        beam->noise = 0.005f;
        spark = world.createObject("EndSpark", &obj->transform())->addComponent<engine::ParticleSystem>();
        spark->playOnAwake = false;
        world.endBatch();
    }

    // A wall whose near face is `distance` ahead of the beam.
    engine::GameObject* wall(float distance, bool trigger = false) {
        engine::GameObject* w = world.createObject("Wall");
        // The box is 1 deep around its centre, so half a unit is added: wall(7) has its centre at
        // z = 7.5 and its near face at z = 7.
        w->transform().setPosition(origin + engine::Vec3(0, 0, distance + 0.5f));
        auto* box = w->addComponent<engine::BoxCollider>();
        box->size = {4, 4, 1};
        box->isTrigger = trigger;
        return w;
    }

    const engine::Vec3 origin{2, 1, 0};
    engine::World world;
    engine::LineRenderer* line = nullptr;
    LaserBeam* beam = nullptr;
    engine::ParticleSystem* spark = nullptr;
};

struct Walls {
    std::vector<float> solid;
    std::vector<float> triggers;
    // Expected number of points in the line, the one on the source included.
    int points;
};

class LaserBeamLengthTest : public LaserBeamTest, public ::testing::WithParamInterface<Walls> {};

TEST_P(LaserBeamLengthTest, TheBeamEndsAtTheFirstSolidSurfaceAndNeverPassesItsLongest) {
    for (float d : GetParam().solid) wall(d);
    for (float d : GetParam().triggers) wall(d, true);
    world.tick(kFrameSeconds);
    world.tick(kFrameSeconds);
    EXPECT_EQ(beam->length, GetParam().points);
    EXPECT_EQ(line->positionCount(), GetParam().points);
    EXPECT_EQ(beam->position.size(), static_cast<std::size_t>(GetParam().points));
    EXPECT_LE(beam->length, static_cast<int>(beam->maxLength));
}

// The counts equal the distance rounded to a whole number, halves to the even one, plus 2, and at
// most 50: 3.5 gives 4 + 2 = 6, 2.5 gives 2 + 2 = 4, and 49.6 would give 52 but stops at 50. With
// walls at 10 and 4 the nearer one counts, and the trigger at 2 is passed through, so the wall at
// 10 gives 12.
INSTANTIATE_TEST_SUITE_P(Walls, LaserBeamLengthTest,
                         ::testing::Values(Walls{{}, {}, 50}, Walls{{3.5f}, {}, 6}, Walls{{2.5f}, {}, 4},
                                           Walls{{10.0f, 4.0f}, {}, 6}, Walls{{10.0f}, {2.0f}, 12},
                                           Walls{{}, {3.0f}, 50}, Walls{{49.6f}, {}, 50},
                                           Walls{{60.0f}, {}, 50}));

TEST_F(LaserBeamTest, TheSparkSitsOnTheHitWhileTheBeamEndsOnASurface) {
    engine::GameObject* w = wall(7.0f);
    world.tick(kFrameSeconds);
    world.tick(kFrameSeconds);
    EXPECT_TRUE(spark->isPlaying());
    // The spark belongs on the near face at 7, not at the last point of the line, which reaches
    // past it.
    EXPECT_NEAR(glm::distance(spark->transform().position(), origin + engine::Vec3(0, 0, 7)), 0.0f, 1e-3f);

    // With the wall gone nothing is hit, so the spark has to stop and the beam return to its full
    // 50.
    world.destroy(w);
    world.tick(kFrameSeconds);
    world.tick(kFrameSeconds);
    EXPECT_FALSE(spark->isPlaying());
    EXPECT_EQ(beam->length, 50);
}

TEST_F(LaserBeamTest, EachPointJittersAroundItsPlaceOnTheBeamButTheFirstSitsOnTheSource) {
    world.tick(kFrameSeconds);
    EXPECT_FLOAT_EQ(line->startWidth, 0.03f);
    EXPECT_FLOAT_EQ(line->endWidth, 0.03f);
    EXPECT_EQ(line->startColor, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(line->endColor, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(line->getPosition(0), origin);

    bool jittered = false;
    for (int i = 1; i < line->positionCount(); ++i) {
        // Without noise point i would lie exactly i units ahead, so what remains is the jitter. It
        // is bounded on each axis separately, with 1e-5 for rounding.
        const engine::Vec3 off = line->getPosition(i) - (origin + engine::Vec3(0, 0, static_cast<float>(i)));
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_LE(std::abs(off[axis]), beam->noise + 1e-5f) << "point " << i;
            jittered = jittered || off[axis] != 0.0f;
        }
    }
    // Without this check a beam that did not jitter at all would pass the bounds above.
    EXPECT_TRUE(jittered);
}

TEST_F(LaserBeamTest, ATurnedBeamFollowsItsForwardAxis) {
    beam->transform().setEulerAngles({0, 90, 0});
    // With the noise off, point 49, the last of 50, can be compared with its exact place; a yaw of
    // 90 turns +Z onto +X.
    beam->noise = 0.0f;
    world.tick(kFrameSeconds);
    ASSERT_EQ(line->positionCount(), 50);
    EXPECT_NEAR(glm::distance(line->getPosition(49), origin + engine::Vec3(49, 0, 0)), 0.0f, 1e-3f);
}

}  // namespace
