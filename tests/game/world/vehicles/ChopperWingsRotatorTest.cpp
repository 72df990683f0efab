/*
 * Verifies that the rotor gains speed per frame and not per second, stops gaining once it reaches
 * maxSpeed, and turns by speed times dt about the world's up axis. The test adds up the expected
 * angle alongside the ticks and compares the final pose with it.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/world/vehicles/ChopperWingsRotator.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace {

struct SpinUpCase {
    float maxSpeed;
    float dt;
};

class RotorSpinUp : public ::testing::TestWithParam<SpinUpCase> {
protected:
    engine::World world;
};

// The rotor sits on a tilted airframe: its spin is about the world's up axis all the same.
TEST_P(RotorSpinUp, GainsOnePerFrameUntilMaxSpeedWhateverTheFrameRate) {
    const SpinUpCase& c = GetParam();
    engine::GameObject* body = world.createObject("Helicopter");
    body->transform().setLocalEulerAngles({10, 0, 0});
    engine::GameObject* mast = world.createObject("Rotor");
    mast->transform().setParent(&body->transform(), false);
    auto* rotor = mast->addComponent<game::ChopperWingsRotator>();
    rotor->maxSpeed = c.maxSpeed;
    rotor->speed = 500.0f;  // a scene value is replaced at the first frame
    const engine::Quat rest = mast->transform().rotation();

    // Speed grows in whole steps, so a maxSpeed of 10.5 is passed rather than met: ten frames give
    // 10, still below it, and the eleventh gives 11.
    const int full = static_cast<int>(std::ceil(c.maxSpeed));
    double turned = 0.0;
    for (int frame = 1; frame < full; ++frame) {
        world.tick(c.dt);
        turned += rotor->speed * c.dt;
        ASSERT_LT(rotor->speed, c.maxSpeed) << "frame " << frame;
    }
    world.tick(c.dt);
    turned += rotor->speed * c.dt;
    EXPECT_FLOAT_EQ(rotor->speed, static_cast<float>(full));
    for (int frame = 0; frame < 5; ++frame) {
        world.tick(c.dt);
        turned += rotor->speed * c.dt;
    }
    EXPECT_FLOAT_EQ(rotor->speed, static_cast<float>(full)) << "it stops gaining at maxSpeed";

    // At 900 and 1/30 s the sum is 13665 degrees, which wraps to 345. The turn stands to the left
    // of rest, which makes it a turn about a world axis. The absolute dot product treats q and -q
    // as the same rotation.
    const engine::Quat expected =
        glm::angleAxis(static_cast<float>(glm::radians(std::fmod(turned, 360.0))), engine::kUp) * rest;
    EXPECT_NEAR(std::abs(glm::dot(mast->transform().rotation(), expected)), 1.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, RotorSpinUp,
                         ::testing::Values(SpinUpCase{900.0f, 1.0f / 30.0f},
                                           SpinUpCase{900.0f, 1.0f / 144.0f}, SpinUpCase{10.5f, 0.02f}));

}  // namespace
