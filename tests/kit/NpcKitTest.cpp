/*
 * Checks how minds, health, hit zones, a gun and the roster work together in a small world built
 * in code, with no scene loaded. A recording mind stands in for a real one: the roster hands it a
 * target, the health tells it of each hit and of its death, and the tests read back what it kept.
 * The base fixture creates the world and the roster first, then installs physics and animation, so
 * both are there before a test adds colliders, bodies or clips. The gunner fixture puts a player
 * and an armed character on top of that.
 */
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationModule.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "kit/CharacterHealth.h"
#include "kit/DamageReceiver.h"
#include "kit/HitZone.h"
#include "kit/NpcBrain.h"
#include "kit/NpcGunner.h"
#include "kit/NpcRoster.h"
#include "kit/PlayerVitals.h"
#include "support/EmptyClips.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The least mind an NPC can have: it remembers what the kit told it.
struct TestBrain : kit::NpcBrain {
    int side = 1;
    bool alive = true;
    kit::NpcBrain* target = nullptr;
    // In the order the blows landed, so index 0 is the first.
    std::vector<kit::NpcHitReport> hits;
    int deaths = 0;

    int faction() const override { return side; }
    bool fighting() const override { return alive; }
    // Keeps only the address, so the target has to stay in the world for as long as a test reads
    // it.
    void takeTarget(kit::NpcBrain& t) override { target = &t; }
    void onHit(const kit::NpcHitReport& hit) override { hits.push_back(hit); }
    void onDeath() override { ++deaths; }
};

struct NpcKit : ::testing::Test {
    NpcKit() {
        engine::installPhysics(world);
        engine::installAnimation(world);
    }

    // The side is set before the roster sees the mind, so it is never listed under the default
    // faction.
    TestBrain* brain(const std::string& name, engine::Vec3 at, int side) {
        engine::GameObject* go = world.createObject(name);
        go->transform().setPosition(at);
        auto* b = go->addComponent<TestBrain>();
        b->side = side;
        roster->add(*b);
        return b;
    }

    engine::World world;
    // Declared after `world` because its initialiser uses it, and it runs before the constructor
    // body above.
    kit::NpcRoster* roster = world.createObject("NPC Manager")->addComponent<kit::NpcRoster>();
};

// With a reach of 20, the friend at 1 is on the same side, the one at 2 no longer fights and the
// one at 40 is too far, which leaves 5 and 8; the nearer wins.
TEST_F(NpcKit, TheRosterPicksTheClosestFighterOfAnotherFactionWithinReach) {
    TestBrain* self = brain("Self", {0, 0, 0}, 1);
    brain("Friend", {1, 0, 0}, 1);
    TestBrain* fallen = brain("Fallen", {2, 0, 0}, 2);
    fallen->alive = false;
    TestBrain* near = brain("Near", {5, 0, 0}, 2);
    brain("Far", {8, 0, 0}, 3);
    brain("OutOfReach", {0, 0, 40}, 2);

    EXPECT_EQ(roster->FindClosestTarget(self->gameObject(), *self, {0, 0, 0}, 20.0f, 1), near);
    EXPECT_EQ(self->target, near);

    // Once the fighter at 5 is off the roster the answer is the one at 8, of faction 3: a target
    // needs a different faction, not a particular one.
    roster->remove(*near);
    EXPECT_EQ(roster->FindClosestTarget(self->gameObject(), *self, {0, 0, 0}, 20.0f, 1)->gameObject().name(),
              "Far");
    // Cleared because the searches above have set it; only then does a null afterwards show that a
    // failed search wrote nothing.
    self->target = nullptr;
    EXPECT_EQ(roster->FindClosestTarget(self->gameObject(), *self, {0, 0, 0}, 3.0f, 1), nullptr);
    EXPECT_EQ(self->target, nullptr) << "nobody within reach leaves the target alone";
}

// The health starts at 100. The first blow leaves 60, the second is larger than that and leaves
// exactly 0 rather than -10, and the third adds neither a report nor a second death.
TEST_F(NpcKit, TheHealthReportsEachHitBeforeItLandsAndDiesOnce) {
    TestBrain* npc = brain("Npc", {0, 0, 0}, 1);
    auto* health = npc->gameObject().addComponent<kit::CharacterHealth>();
    // The two flags are, in order, whether the player struck and whether it was an explosion, as
    // the reports below show.
    health->ApplyDamage(40, {0, 0, 1}, {0, 0, -5}, nullptr, true, false, nullptr, 0);
    health->ApplyDamage(70, {0, 0, 1}, {0, 0, -5}, nullptr, false, true, nullptr, 0);
    health->ApplyDamage(10, {0, 0, 1}, {0, 0, -5}, nullptr, true, false, nullptr, 0);
    ASSERT_EQ(npc->hits.size(), 2u) << "the dead take no hits";
    EXPECT_FLOAT_EQ(npc->hits[0].hitPointsBefore, 100.0f);
    EXPECT_TRUE(npc->hits[0].isPlayer);
    EXPECT_FLOAT_EQ(npc->hits[1].hitPointsBefore, 60.0f);
    EXPECT_TRUE(npc->hits[1].isExplosion);
    EXPECT_FLOAT_EQ(npc->hits[1].initialHitPoints, 100.0f);
    EXPECT_EQ(npc->deaths, 1);
    EXPECT_FLOAT_EQ(health->hitPoints, 0.0f);
}

// A zone is a receiver of its own that stands for its character: it scales the blow, passes on who
// struck and how, and takes no hits once the character has fallen.
TEST_F(NpcKit, AZoneStandsForItsCharacterThroughTheDamageContract) {
    TestBrain* npc = brain("Npc", {0, 0, 0}, 1);
    auto* health = npc->gameObject().addComponent<kit::CharacterHealth>();
    auto* zone = world.createObject("Chest", &npc->transform())->addComponent<kit::HitZone>();
    zone->characterHealth = health;
    zone->damageMultiplier = 0.5f;
    // Struck through the base type, as a caller would that knows only the contract and not that
    // this is a zone.
    kit::DamageReceiver& receiver = *zone;
    EXPECT_EQ(&receiver.wholeBody(), health);
    // Half of 60 is 30, so 100 drops to 70, while the attacker's position and the explosion flag
    // reach the mind unchanged.
    receiver.takeHit({.amount = 60, .attackerPosition = {0, 0, -5}, .isExplosion = true});
    EXPECT_FLOAT_EQ(health->hitPoints, 70.0f);
    ASSERT_EQ(npc->hits.size(), 1u);
    EXPECT_TRUE(npc->hits[0].isExplosion);
    EXPECT_EQ(npc->hits[0].attackerPos, engine::Vec3(0, 0, -5));
    EXPECT_TRUE(receiver.takesHits());
    // Halved to 100, this still exceeds the 70 left, so the character falls and its zone stops
    // taking hits along with it.
    receiver.takeHit({.amount = 200});
    EXPECT_FALSE(receiver.takesHits());
    EXPECT_FALSE(health->takesHits());
}

TEST_F(NpcKit, ACharacterWithSeveralBodiesFallsAsARagdollAndOneWithoutPlaysItsDeathClip) {
    engine::GameObject* ragdoll = world.createObject("Ragdoll");
    auto* ragHealth = ragdoll->addComponent<kit::CharacterHealth>();
    std::vector<engine::Rigidbody*> bones;
    for (const char* part : {"Spine", "Head"}) {
        auto* body = world.createObject(part, &ragdoll->transform())->addComponent<engine::Rigidbody>();
        // The bones start kinematic, so finding them free afterwards shows that the death released
        // them.
        body->setKinematic(true);
        bones.push_back(body);
    }
    ragHealth->ApplyDamage(200, {0, 0, 1}, {0, 0, 0}, nullptr, true, false, nullptr, 0);
    for (engine::Rigidbody* bone : bones) EXPECT_FALSE(bone->isKinematic);

    // No rigidbody here, so the fall has to come from the named clip.
    engine::GameObject* soldier = world.createObject("Soldier");
    engine::Animation* anim = testing_support::addEmptyClips(*soldier, {"Death"});
    auto* health = soldier->addComponent<kit::CharacterHealth>();
    health->deathAnim = "Death";
    health->ApplyDamage(200, {0, 0, 1}, {0, 0, 0}, nullptr, true, false, nullptr, 0);
    EXPECT_TRUE(anim->isPlaying("Death"));
}

// The base constructor has finished before these members are built, so physics is installed by the
// time the player gets a collider.
struct Gunner : NpcKit {
    Gunner() {
        player->setLayer(11);
        player->transform().setPosition({0, 0, 0});
        // The capsule's centre is 1 above the player's origin, the same as `targetHeight` below,
        // so the target point lies in the middle of the body and not at its edge.
        player->addComponent<engine::CapsuleCollider>()->center = {0, 1, 0};
        gunObj->transform().setPosition({0, 1.5f, 20});
        gun->target = &player->transform();
        gun->targetHeight = 1.0f;
    }

    engine::GameObject* player = world.createObject("FPS Player");
    kit::PlayerVitals* vitals = player->addComponent<kit::PlayerVitals>();
    engine::GameObject* gunObj = world.createObject("Npc");
    kit::NpcGunner* gun = gunObj->addComponent<kit::NpcGunner>();
};

// A shot that lands costs 8 hit points, 100 to 92; every other case must leave the full 100.
TEST_F(Gunner, AShotHurtsThePlayerOnlyOverAClearLineWithinRange) {
    struct Case {
        const char* name;
        int wallLayer;  // -1: none
        float range;
        float hitPointsLeft;
    };
    for (const Case c :
         {Case{"clear", -1, 300.0f, 92.0f}, Case{"scenery", 0, 300.0f, 100.0f},
          Case{"cover on layer 10", 10, 300.0f, 100.0f}, Case{"cover on layer 20", 20, 300.0f, 100.0f},
          Case{"out of range", -1, 10.0f, 100.0f}}) {
        SCOPED_TRACE(c.name);
        // Restored for each case, since the clear shot has already taken some.
        vitals->hitPoints = 100.0f;
        engine::GameObject* wall = nullptr;
        if (c.wallLayer >= 0) {
            wall = world.createObject("Wall");
            wall->setLayer(c.wallLayer);
            // Halfway along the 20 units to the player; with a height of 3 the box spans 0 to 3,
            // so the line from 1.5 down to 1 runs through it.
            wall->transform().setPosition({0, 1.5f, 10});
            wall->addComponent<engine::BoxCollider>()->size = {4, 3, 0.3f};
        }
        gun->range = c.range;
        const int before = gun->shotsFired;
        gun->Fire();
        // The shot counts as fired even when a wall or the range keeps it from doing harm.
        EXPECT_EQ(gun->shotsFired, before + 1);
        EXPECT_FLOAT_EQ(vitals->hitPoints, c.hitPointsLeft);
        // The wall goes before the next case, which would otherwise be blocked by it too.
        if (wall) world.destroy(wall);
        world.tick(0.02f);
    }
}

}  // namespace
