/*
 * Covers a storm that asks a list of objects for lightning, the strike that flashes a light after
 * a delay, and a trigger that enables another trigger. The storm reaches its emitters by method
 * name, so a small recording component can replace a real strike and note the request times. The
 * tests advance the world in fixed 0.02 s ticks and check just before and just after each expected
 * moment.
 */
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "game/level/mechanics/EdgeClimbTriggerActivate.h"
#include "game/level/mechanics/LightningStrike.h"
#include "game/level/mechanics/ThunderStormStarter.h"

#include <gtest/gtest.h>

#include <vector>

namespace mechanics_test {
namespace {

// An emitter that only notes when it was asked, standing in for any lightning component.
class StrikeRequests : public engine::Component {
public:
    std::vector<double> at;
    void SetNextStrikeTimer() { at.push_back(world().clock().time()); }
    // The method is registered under the name the storm calls; without this entry the requests
    // would not reach the recorder.
    static void reflect(engine::Reflection<StrikeRequests>& r) {
        r.method("SetNextStrikeTimer", &StrikeRequests::SetNextStrikeTimer);
    }
};

class StormTest : public ::testing::Test {
protected:
    StormTest() {
        engine::TypeRegistry::instance().add<StrikeRequests>("MechanicsTestStrikeRequests");
        engine::installPhysics(world);
    }
    void seconds(float s) {
        // There are 50 ticks to a second. Adding 0.5 before the cast rounds to the nearest tick,
        // so a product such as 1.9 * 50 that lands just under 95 does not lose a tick.
        for (int i = 0; i < static_cast<int>(s * 50.0f + 0.5f); ++i) world.tick(0.02f);
    }
    game::LightningStrike* emitter(float delay) {
        engine::GameObject* go = world.createObject("Lightning");
        light = go->addComponent<engine::Light>();
        light->intensity = 0.5f;
        auto* strike = go->addComponent<game::LightningStrike>();
        strike->flashLight = light;
        // Equal minimum and maximum leave no room for a random delay, so the strike time is exact.
        strike->minStrikeDelay = delay;
        strike->maxStrikeDelay = delay;
        strike->flashIntensity = 6.0f;
        strike->flashSeconds = 0.2f;
        return strike;
    }

    engine::World world;
    engine::Light* light = nullptr;
};

TEST_F(StormTest, TheStormAsksEveryEmitterTwoSecondsAfterItStartsThenEveryTenSeconds) {
    engine::GameObject* a = world.createObject("A");
    engine::GameObject* b = world.createObject("B");
    auto* starter = world.createObject("Storm")->addComponent<game::ThunderStormStarter>();
    // The null entry in the middle checks that an empty slot is skipped and that the emitter after
    // it is still asked.
    starter->thunderStormObjects = {a, nullptr, b};
    auto* ra = a->addComponent<StrikeRequests>();
    auto* rb = b->addComponent<StrikeRequests>();
    // Requests are due at 2, 12 and 22 s. The checks fall at 1.9, 2.1, 11.9, 12.1 and 22.1 s.
    seconds(1.9f);
    EXPECT_TRUE(ra->at.empty());
    seconds(0.2f);
    EXPECT_EQ(ra->at.size(), 1u);
    EXPECT_EQ(rb->at.size(), 1u);
    seconds(9.8f);
    EXPECT_EQ(ra->at.size(), 1u);
    seconds(0.2f);
    EXPECT_EQ(ra->at.size(), 2u);
    seconds(10.0f);
    EXPECT_EQ(rb->at.size(), 3u);
}

TEST_F(StormTest, AStrikeFlashesItsLightBrieflyAfterItsDelay) {
    game::LightningStrike* strike = emitter(3.0f);
    strike->SetNextStrikeTimer();
    // The strike is due at 3 s and its flash lasts 0.2 s, so the light is at rest at 2.9 s, bright
    // at 3.1 s and at rest again at 3.3 s.
    seconds(2.9f);
    EXPECT_FLOAT_EQ(light->intensity, 0.5f);
    seconds(0.2f);
    EXPECT_EQ(strike->strikeCount, 1);
    EXPECT_TRUE(strike->isFlashing());
    EXPECT_FLOAT_EQ(light->intensity, 6.0f);
    seconds(0.2f);
    EXPECT_FALSE(strike->isFlashing());
    EXPECT_FLOAT_EQ(light->intensity, 0.5f);
}

TEST_F(StormTest, ARequestWhileAStrikeIsPendingKeepsThatStrike) {
    game::LightningStrike* strike = emitter(3.0f);
    strike->SetNextStrikeTimer();
    seconds(2.0f);
    // This request comes at 2 s with a strike pending for 3 s. Restarting the delay would move the
    // strike to 5 s and fail the check at 3.5 s; queueing a second one would fail the check at 8.5
    // s.
    strike->SetNextStrikeTimer();
    seconds(1.5f);
    EXPECT_EQ(strike->strikeCount, 1);
    seconds(5.0f);
    EXPECT_EQ(strike->strikeCount, 1);
    strike->SetNextStrikeTimer();
    seconds(3.1f);
    EXPECT_EQ(strike->strikeCount, 2);
}

TEST_F(StormTest, ALevelSwitchedOffMidFlashLeavesTheLightAtRest) {
    game::LightningStrike* strike = emitter(0.5f);
    strike->SetNextStrikeTimer();
    seconds(0.6f);
    ASSERT_TRUE(strike->isFlashing());
    // The flash would run until 0.7 s, but an inactive object can't be relied on to finish it, so
    // the intensity has to be restored at the moment of deactivation.
    strike->gameObject().setActive(false);
    EXPECT_FLOAT_EQ(light->intensity, 0.5f);
}

TEST_F(StormTest, TheStormDrivesRealEmittersByName) {
    game::LightningStrike* strike = emitter(1.0f);
    world.createObject("Storm")->addComponent<game::ThunderStormStarter>()->thunderStormObjects = {
        &strike->gameObject()};
    // The storm's request at 2 s plus the emitter's own 1 s delay gives a strike at 3 s, and the
    // next one follows at 13 s.
    seconds(3.1f);
    EXPECT_EQ(strike->strikeCount, 1);
    seconds(10.0f);
    EXPECT_EQ(strike->strikeCount, 2);
}

TEST_F(StormTest, EnteringTheEdgeTriggerArmsTheOtherTrigger) {
    engine::GameObject* edge = world.createObject("Edge");
    auto* zone = edge->addComponent<engine::BoxCollider>();
    zone->size = {2, 2, 2};
    zone->isTrigger = true;
    auto* arm = edge->addComponent<game::EdgeClimbTriggerActivate>();
    engine::GameObject* next = world.createObject("ClimbTrigger");
    // The second trigger sits far from the climber's route, so it can only become enabled through
    // the edge trigger and not by being touched.
    next->transform().setPosition({0, 0, 20});
    auto* nextZone = next->addComponent<engine::BoxCollider>();
    nextZone->isTrigger = true;
    nextZone->setEnabled(false);
    arm->triggerToActivate = nextZone;

    engine::GameObject* climber = world.createObject("Climber");
    climber->transform().setPosition({0, 0, -10});
    climber->addComponent<engine::Rigidbody>()->isKinematic = true;
    climber->addComponent<engine::BoxCollider>();
    seconds(0.1f);
    EXPECT_FALSE(nextZone->enabled());
    climber->transform().setPosition({0, 0, 0});
    seconds(0.1f);
    EXPECT_TRUE(nextZone->enabled());
}

}  // namespace
}  // namespace mechanics_test
