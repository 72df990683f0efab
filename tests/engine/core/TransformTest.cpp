/*
 * Checks world poses through a hierarchy, reparenting, aiming, path lookup and inherited active
 * state. Poses are set on a parent or child and read back in world space, where expectNear()
 * allows for float error.
 */
#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace {

void expectNear(engine::Vec3 a, engine::Vec3 b) { EXPECT_LT(glm::length(a - b), 1e-4f) << a.x << "," << a.y << "," << a.z; }

TEST(TransformTest, WorldPoseFollowsParentAndReparentKeepsWorldPose) {
    engine::World world;
    auto* parent = world.createObject("P");
    auto* child = world.createObject("C", &parent->transform());
    parent->transform().setPosition({10, 0, 0});
    parent->transform().setEulerAngles({0, 90, 0});
    parent->transform().setLocalScale({2, 2, 2});
    child->transform().setLocalPosition({0, 0, 1});
    // Local (0,0,1) is scaled to (0,0,2), turned by yaw 90 to (2,0,0) and then moved by 10 along
    // X.
    expectNear(child->transform().position(), {12, 0, 0});
    expectNear(child->transform().forward(), {1, 0, 0});

    auto* other = world.createObject("O");
    other->transform().setPosition({0, 5, 0});
    // The new parent has another position, rotation and scale, so the local values must be
    // recomputed for the world pose to stay put.
    child->transform().setParent(&other->transform());
    expectNear(child->transform().position(), {12, 0, 0});
    expectNear(child->transform().forward(), {1, 0, 0});
    expectNear(child->transform().lossyScale(), {2, 2, 2});
    EXPECT_EQ(parent->transform().childCount(), 0);
    EXPECT_EQ(other->transform().child(0), &child->transform());

    child->transform().setParent(nullptr);
    // Without a parent, local and world position are the same.
    expectNear(child->transform().localPosition(), {12, 0, 0});
}

TEST(TransformTest, LookAtRotateAroundAndPaths) {
    engine::World world;
    auto* a = world.createObject("A");
    auto* b = world.createObject("B", &a->transform());
    world.createObject("Leaf", &b->transform());
    a->transform().lookAt({0, 0, -5});
    expectNear(a->transform().forward(), {0, 0, -1});
    // Identity, w first; it undoes the turn made by lookAt.
    a->transform().setRotation(engine::Quat(1, 0, 0, 0));
    a->transform().setPosition({1, 0, 0});
    // +90 about Y takes +Z to +X and so +X to -Z, which carries (1,0,0) to (0,0,-1).
    a->transform().rotateAround({0, 0, 0}, {0, 1, 0}, 90);
    expectNear(a->transform().position(), {0, 0, -1});
    EXPECT_EQ(a->transform().find("B/Leaf")->gameObject().name(), "Leaf");
    EXPECT_EQ(a->transform().find("B/Nope"), nullptr);
}

TEST(TransformTest, ParentingUnderInactiveParentDeactivates) {
    engine::World world;
    auto* off = world.createObject("Off");
    off->setActive(false);
    auto* go = world.createObject("Go");
    EXPECT_TRUE(go->activeInHierarchy());
    // Changing the parent re-evaluates the active state at once; no tick is needed.
    go->transform().setParent(&off->transform());
    EXPECT_FALSE(go->activeInHierarchy());
}

}  // namespace
