/*
 * Runs one set of damage tests against two receiver types, so a difference between them shows up
 * as a failure of one instantiation. The fixture hangs a receiver on a target and binds its death
 * event to a probe on a second object. Deaths are then counted from the probe's shared journal,
 * while damage goes straight into the receiver and time passes in fixed ticks.
 */
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsModule.h"
#include "game/world/actors/TovanAnimalDamage.h"
#include "game/world/actors/TovanCharacterDamage.h"
#include "support/Probe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace actors_test {
namespace {

using testing_support::Probe;

// Both receivers must behave alike; each test runs for both.
template <typename Receiver>
class TargetDamage : public ::testing::Test {
protected:
    TargetDamage() {
        Probe::registerType();
        // The journal is static and outlives a test, so lines left by an earlier one would be
        // counted as deaths here.
        Probe::journal().clear();
        engine::installPhysics(world);
        target = world.createObject("Target");
        receiver = target->addComponent<Receiver>();
        listener = world.createObject("Listener");
        listener->addComponent<Probe>();
        receiver->OnDie.addDynamic(listener, "Probe", "PokeObject");
    }

    void hit(float damage) { receiver->ApplyDamage(damage, {}, {}, nullptr, true, false, nullptr, 0.0f); }
    int deaths() const {
        int n = 0;
        // Matches the whole line, listener and argument together, so a death raised with a
        // different object does not count.
        for (const auto& line : Probe::journal()) n += line == "Listener.PokeObject Target" ? 1 : 0;
        return n;
    }
    void seconds(float s) {
        // Adding a half rounds to the nearest tick: 4.9 s gives 245 ticks and 0.2 s gives 10.
        for (int i = 0; i < static_cast<int>(s * 50.0f + 0.5f); ++i) world.tick(0.02f);
    }
    engine::GameObject* collider(const std::string& name, const std::string& tag) {
        engine::GameObject* go = world.createObject(name, &target->transform());
        go->setTag(tag);
        go->addComponent<engine::BoxCollider>();
        return go;
    }

    engine::World world;
    engine::GameObject* target = nullptr;
    engine::GameObject* listener = nullptr;
    Receiver* receiver = nullptr;
};

using Receivers = ::testing::Types<game::TovanAnimalDamage, game::TovanCharacterDamage>;
TYPED_TEST_SUITE(TargetDamage, Receivers);

TYPED_TEST(TargetDamage, DamageEqualToTheHitPointsKillsAndLessLeavesTheRest) {
    struct Case {
        float hitPoints, damage, left;
        int deaths;
    };
    // The same receiver serves all the cases. No tick runs between them, so the delayed removal
    // cannot take the target away, and fresh hit points let it die again.
    for (const Case c :
         {Case{100, 99.5f, 0.5f, 0}, Case{100, 100, 0, 1}, Case{100, 250, 0, 1}, Case{0.25f, 0.25f, 0, 1}}) {
        SCOPED_TRACE(::testing::Message() << c.hitPoints << " - " << c.damage);
        Probe::journal().clear();
        this->receiver->hitPoints = c.hitPoints;
        this->hit(c.damage);
        EXPECT_FLOAT_EQ(this->receiver->hitPoints, c.left);
        EXPECT_EQ(this->deaths(), c.deaths);
    }
}

TYPED_TEST(TargetDamage, DiesOnceAndIsGoneFiveSecondsLater) {
    // The reference turns false once the object is destroyed, whereas the fixture's raw pointer
    // would dangle.
    engine::Ref<engine::GameObject> target = this->target;
    this->hit(100);
    this->seconds(4.9f);
    // Hits just before the removal must neither raise another death nor put the removal off: it is
    // still due by 5.1 s.
    this->hit(100);
    this->hit(1);
    EXPECT_EQ(this->deaths(), 1) << "a dead target never dies twice";
    EXPECT_FLOAT_EQ(this->receiver->hitPoints, 0.0f);
    ASSERT_TRUE(target);
    this->seconds(0.2f);
    EXPECT_FALSE(target) << "destroyed 5 s after the death";
}

TYPED_TEST(TargetDamage, HeadTestReadsTheTagAndRemembersAHeadShot) {
    engine::GameObject* head = this->collider("Head", "Head");
    engine::GameObject* body = this->collider("Body", "Flesh");
    auto* headShape = head->getComponent<engine::BoxCollider>();
    auto* bodyShape = body->getComponent<engine::BoxCollider>();
    EXPECT_FALSE(this->receiver->isHeadshot(bodyShape));
    EXPECT_FALSE(this->receiver->hitHeadShot);
    EXPECT_FALSE(this->receiver->isHeadshot(nullptr));
    EXPECT_TRUE(this->receiver->isHeadshot(headShape));
    EXPECT_TRUE(this->receiver->hitHeadShot);
    EXPECT_FALSE(this->receiver->isHeadshot(bodyShape));
    EXPECT_TRUE(this->receiver->hitHeadShot) << "a body hit after a head hit keeps it";
    head->setTag("Flesh");
    EXPECT_FALSE(this->receiver->isHeadshot(headShape)) << "the tag as it is at the call";
}

TYPED_TEST(TargetDamage, CachesTheSecondCapsuleOfItsOwnObject) {
    // The capsules are added after the receiver, so the lookup has to happen no earlier than the
    // first tick.
    auto* first = this->target->template addComponent<engine::CapsuleCollider>();
    auto* second = this->target->template addComponent<engine::CapsuleCollider>();
    this->world.tick(0.02f);
    EXPECT_EQ(this->receiver->headCollider.get(), second);
    EXPECT_NE(this->receiver->headCollider.get(), first);

    // With a single capsule there is no second one to take, and the field stays null instead of
    // falling back to the first.
    engine::GameObject* lone = this->world.createObject("Lone");
    lone->addComponent<engine::CapsuleCollider>();
    auto* other = lone->addComponent<TypeParam>();
    this->world.tick(0.02f);
    EXPECT_EQ(other->headCollider.get(), nullptr);
}

}  // namespace
}  // namespace actors_test
