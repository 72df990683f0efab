/*
 * Checks that game::Rotate turns a prop in its own frame at a rate independent of the frame time,
 * and that StopRotation freezes the pose. The parameterized test runs about one second of frames
 * and compares the result with a pose computed in one step; the other stops the prop halfway
 * through its ticks.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/world/vehicles/Rotate.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

namespace {

struct TurnCase {
    engine::Vec3 rot;
    float speed;
    float dt;
};

class RotateTurn : public ::testing::TestWithParam<TurnCase> {
protected:
    engine::World world;
};

// The prop starts turned, so a turn about the world axes would give a different pose than one about its own.
TEST_P(RotateTurn, TurnsAboutItsOwnAxesAtRotTimesSpeedDegreesPerSecond) {
    const TurnCase& c = GetParam();
    engine::GameObject* prop = world.createObject("Prop");
    const engine::Quat rest = glm::angleAxis(glm::radians(35.0f), glm::normalize(engine::Vec3{1, 1, 0}));
    prop->transform().setLocalRotation(rest);
    auto* rotate = prop->addComponent<game::Rotate>();
    rotate->rot = c.rot;
    rotate->speed = c.speed;
    // Adding 0.5 rounds to the nearest frame count, so a quotient just under 50 is not cut to 49.
    const int frames = static_cast<int>(1.0f / c.dt + 0.5f);
    for (int i = 0; i < frames; ++i) world.tick(c.dt);

    const float degrees = glm::length(c.rot) * c.speed * frames * c.dt;
    // The turn stands to the right of rest, so it applies in the prop's own frame; swapped, it
    // would describe a turn about the world axes.
    const engine::Quat expected = rest * glm::angleAxis(glm::radians(degrees), glm::normalize(c.rot));
    EXPECT_NEAR(std::abs(glm::dot(prop->transform().localRotation(), expected)), 1.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Props, RotateTurn,
                         ::testing::Values(TurnCase{{0, 1, 0}, 25.0f, 0.02f},
                                           TurnCase{{0, 0, 1}, 60.0f, 1.0f / 144.0f},
                                           TurnCase{{1, 0, 0}, 120.0f, 1.0f / 30.0f}));

TEST(RotateStop, StopRotationCalledByNameHoldsThePropWhereItIs) {
    engine::World world;
    engine::GameObject* prop = world.createObject("Radar");
    auto* rotate = prop->addComponent<game::Rotate>();
    rotate->rot = {0, 1, 0};
    rotate->speed = 90.0f;
    for (int i = 0; i < 10; ++i) world.tick(0.02f);
    const engine::Quat turned = prop->transform().localRotation();
    // Ten frames of 0.02 s at 90 degrees per second give 18 degrees, a dot product of about 0.988.
    // Without this check the test would also pass for a prop that never turned.
    EXPECT_LT(std::abs(glm::dot(turned, engine::Quat{1, 0, 0, 0})), 0.9999f) << "it turned before the stop";

    ASSERT_TRUE(rotate->callMethod("StopRotation"));
    EXPECT_TRUE(rotate->stopped);
    for (int i = 0; i < 10; ++i) world.tick(0.02f);
    EXPECT_NEAR(std::abs(glm::dot(prop->transform().localRotation(), turned)), 1.0f, 1e-6f);
}

}  // namespace
