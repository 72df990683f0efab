#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/BillboardGeometry.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace engine;

// One rain drop at (0, 10, 0) falling at 10 units a second, drawn 0.05 wide, stretched 0.1 s.
class Streak : public ::testing::Test {
protected:
    void SetUp() override {
        drop = world.createObject("Rain")->addComponent<ParticleSystem>();
        drop->startSize = drop->endSize = 0.05f;
        drop->startSpeed = 10;
        drop->coneAngle = 0;
        drop->velocityStretch = 0.1f;
        drop->transform().setPosition({0, 10, 0});
        drop->transform().setEulerAngles({90, 0, 0});  // +Z points down
        drop->emit(1);
    }
    // The quad's extent along each world axis.
    Vec3 extent(const Vec3& camera) {
        v.clear();
        idx.clear();
        BillboardGeometry::streaks(*drop, camera, {1, 0, 0}, {0, 1, 0}, v, idx);
        EXPECT_EQ(v.size(), 4u);
        EXPECT_EQ(idx.size(), 6u);
        Vec3 lo(1e9f), hi(-1e9f);
        for (const Vertex& x : v) {
            lo = glm::min(lo, x.position);
            hi = glm::max(hi, x.position);
        }
        return hi - lo;
    }

    World world;
    ParticleSystem* drop = nullptr;
    std::vector<Vertex> v;
    std::vector<std::uint32_t> idx;
};

TEST_F(Streak, AFallingDropSeenFromTheSideIsAThinUprightStreakFacingTheCamera) {
    ASSERT_NEAR(drop->worldVelocity(drop->particles()[0]).y, -10.0f, 1e-4f);
    const Vec3 e = extent({0, 10, -20});
    EXPECT_NEAR(e.y, 0.05f + 10 * 0.1f, 1e-4f);  // its size plus a tenth of a second of fall
    EXPECT_NEAR(e.x, 0.05f, 1e-4f);
    EXPECT_NEAR(e.z, 0.0f, 1e-4f);
    EXPECT_NEAR(v[0].position.y + v[2].position.y, 20.0f, 1e-4f) << "centred on the drop";
    // From the right the same streak turns to face that way.
    const Vec3 side = extent({20, 10, 0});
    EXPECT_NEAR(side.z, 0.05f, 1e-4f);
    EXPECT_NEAR(side.x, 0.0f, 1e-4f);
}

TEST_F(Streak, SeenEndOnOrStandingStillItDrawsAsASquare) {
    Vec3 below = extent({0, -5, 0});
    EXPECT_NEAR(below.x, 0.05f, 1e-4f);
    EXPECT_NEAR(below.y, 0.05f, 1e-4f);
    drop->startSpeed = 0;
    drop->clear();
    drop->emit(1);
    Vec3 still = extent({0, 10, -20});
    EXPECT_NEAR(still.x, 0.05f, 1e-4f);
    EXPECT_NEAR(still.y, 0.05f, 1e-4f);
}

TEST_F(Streak, ALocalSpaceSystemStretchesAlongItsTurnedVelocity) {
    drop->clear();
    drop->worldSpace = false;
    drop->emit(1);
    drop->transform().setEulerAngles({0, 90, 0});  // turned after emission: the drop now moves along +X
    const Vec3 e = extent({0, 10, -20});
    EXPECT_NEAR(e.x, 0.05f + 1.0f, 1e-4f);
    EXPECT_NEAR(e.y, 0.05f, 1e-4f);
}

}  // namespace
