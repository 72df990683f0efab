/*
 * Checks a pool that keeps idle objects under a number. Returning an object deactivates it and
 * stores it under its index, and taking one activates it again and removes the entry, or gives
 * null when nothing waits there. The tests also cover refused returns, objects destroyed while
 * waiting, the process-wide instance, and the transform that marks are parked under.
 */
#include "kit/ObjectPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace {

struct Pool : ::testing::Test {
    engine::World world;
    kit::ObjectPool* pool = world.createObject("ObjectPool")->addComponent<kit::ObjectPool>();
};

TEST_F(Pool, ReturnedObjectsWaitInactiveUnderTheirIndex) {
    engine::GameObject* a = world.createObject("A");
    engine::GameObject* b = world.createObject("B");
    EXPECT_TRUE(pool->returnObject(2, a));
    EXPECT_TRUE(pool->returnObject(2, a)) << "handing an object back twice keeps one entry";
    EXPECT_TRUE(pool->returnObject(5, b));
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(pool->waiting(2), 1u);
    EXPECT_EQ(pool->waiting(5), 1u);
    EXPECT_EQ(pool->waiting(7), 0u);

    EXPECT_EQ(pool->takeObject(2), a);
    EXPECT_TRUE(a->activeSelf());
    // The single entry left with the call before, and an empty index gives null without touching
    // index 5.
    EXPECT_EQ(pool->takeObject(2), nullptr);
    EXPECT_EQ(pool->waiting(5), 1u);
}

TEST_F(Pool, IndexZeroMeansNotPooled) {
    engine::GameObject* a = world.createObject("A");
    EXPECT_FALSE(pool->returnObject(0, a));
    // A refused object is left active, so the caller still has to deal with it.
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(pool->returnObject(1, nullptr));
}

TEST_F(Pool, DestroyedObjectsAreNeverHandedOut) {
    engine::GameObject* a = world.createObject("A");
    pool->returnObject(3, a);
    world.destroy(a);
    // The object dies while it waits, and after this tick its entry neither counts nor comes out.
    world.tick(0.02f);
    EXPECT_EQ(pool->waiting(3), 0u);
    EXPECT_EQ(pool->takeObject(3), nullptr);
}

TEST_F(Pool, OneInstanceServesTheProcess) {
    EXPECT_EQ(kit::ObjectPool::instance(), pool);
    // A later pool does not replace the living one, nor does it step in once that one is
    // destroyed: the instance is then null although this pool still exists.
    auto* second = world.createObject("Other")->addComponent<kit::ObjectPool>();
    EXPECT_EQ(kit::ObjectPool::instance(), pool);
    world.destroy(&pool->gameObject());
    world.tick(0.02f);
    EXPECT_EQ(kit::ObjectPool::instance(), nullptr);
    (void)second;
}

TEST_F(Pool, MarksParkUnderTheChosenTransformOrThePoolItself) {
    EXPECT_EQ(&pool->parkingTransform(), &pool->transform());
    engine::GameObject* parking = world.createObject("Decals", &pool->transform());
    pool->decalParking = &parking->transform();
    EXPECT_EQ(&pool->parkingTransform(), &parking->transform());
}

}  // namespace
