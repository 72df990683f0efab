/*
 * Checks what happens when an explosive runs out of hit points: a delay, one blast that damages
 * and pushes what it reaches, then removal or return to the pool. A typical test places explosives
 * and targets, runs a frame, applies damage and steps the fixture's clock past the delay before
 * reading the results. Expected damage follows 200 x (1 - distance / 7), using the component's
 * default damage and radius, which the tests do not set.
 */
#include "ExplosiveWorld.h"

#include "engine/audio/AudioSource.h"
#include "engine/motion/SplineMover.h"
#include "engine/motion/SplinePath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/actors/TovanAnimalDamage.h"
#include "game/world/actors/TovanCharacterDamage.h"
#include "game/world/characters/CharacterBehaviour.h"
#include "game/world/explosives/ExplosiveObject.h"
#include "game/world/npc/AI.h"
#include "game/world/npc/LocationDamageModified.h"
#include "game/world/vehicles/Rotate.h"
#include "kit/BreakableProp.h"
#include "kit/CharacterHealth.h"
#include "kit/DecalFader.h"
#include "kit/ObjectPool.h"
#include "kit/PlayerVitals.h"

#include <glm/glm.hpp>

#include <ostream>

namespace explosives_test {
namespace {

constexpr float kRadius = 7.0f;
const engine::LayerMask kVestMask = engine::LayerMask::of({0, 11, 13, 29, 30});

// A prop that soaks up blasts and tells how much it took.
kit::BreakableProp* soak(engine::GameObject* go) {
    // The 10000 points are far above the 200 a blast can deal, so the prop survives and taken()
    // can read the damage by subtraction. Floats near 10000 are about 0.001 apart, one reason the
    // checks allow a tolerance.
    auto* prop = go->addComponent<kit::BreakableProp>();
    prop->hitPoints = 10000.0f;
    return prop;
}

float taken(const kit::BreakableProp* prop) {
    return 10000.0f - prop->hitPoints;
}

// Tells whether the blast has gone off yet for objects that hide their mesh; the detonated flag is
// set earlier, when the damage lands.
bool meshShown(const game::ExplosiveObject* ex) {
    return ex->gameObject().getComponent<engine::MeshRenderer>()->enabled();
}

using ExplosiveTest = ExplosiveWorld;

TEST_F(ExplosiveTest, DamageBelowTheHitPointsOnlyLowersThem) {
    auto* barrel = explosive("Barrel", {0, 0, 0}, 60.0f, kVestMask);
    frame();
    barrel->ApplyDamage(59.5f);
    // A full second is well past the blast delay, so a late explosion would show up too.
    seconds(1.0f);
    EXPECT_FALSE(barrel->detonated);
    EXPECT_FLOAT_EQ(barrel->hitPoints, 0.5f);
    EXPECT_TRUE(meshShown(barrel));
}

TEST_F(ExplosiveTest, DamageOfExactlyTheHitPointsDetonatesAfterTheDelay) {
    auto* barrel = explosive("Barrel", {0, 0, 0}, 60.0f, kVestMask);
    auto* prop = soak(box("Crate", {3.5f, 0, 0}, {0.5f, 0.5f, 0.5f}, 0));
    frame();
    barrel->ApplyDamage(60.0f);
    EXPECT_TRUE(barrel->detonated);
    // Eight ticks bring the clock to 0.16 s, before the blast; the three ticks further down bring
    // it to 0.22 s, after it. Changing the default delay means changing both steps.
    seconds(0.16f);
    EXPECT_FLOAT_EQ(taken(prop), 0.0f) << "the blast waits damageDelay";
    EXPECT_TRUE(meshShown(barrel));
    seconds(0.06f);
    EXPECT_NEAR(taken(prop), 100.0f, 0.5f);
    EXPECT_FALSE(meshShown(barrel));
    EXPECT_TRUE(barrel->audioPlayed);
    EXPECT_TRUE(barrel->getComponent<engine::AudioSource>()->isPlaying());
}

TEST_F(ExplosiveTest, FurtherDamageDoesNotTriggerASecondBlast) {
    auto* barrel = explosive("Barrel", {0, 0, 0}, 60.0f, kVestMask);
    auto* prop = soak(box("Crate", {3.5f, 0, 0}, {0.5f, 0.5f, 0.5f}, 0));
    frame();
    barrel->ApplyDamage(60.0f);
    frame();
    barrel->ApplyDamage(60.0f);
    seconds(0.5f);
    // Hit points go on falling after detonation, 60 - 60 - 60 = -60, yet the crate loses 100 and
    // not 200.
    EXPECT_FLOAT_EQ(barrel->hitPoints, -60.0f);
    EXPECT_NEAR(taken(prop), 100.0f, 0.5f);
}

struct FallOff {
    float distance;
    float damage;
};

// gtest prints the parameter through this operator when a case fails, in place of its raw bytes.
std::ostream& operator<<(std::ostream& os, const FallOff& c) {
    return os << "at " << c.distance;
}

class BlastFallOff : public ExplosiveWorld, public ::testing::WithParamInterface<FallOff> {};

// Props sit on +X; a pushed body of mass 1 on -X at the same distance shows whether the push came too.
TEST_P(BlastFallOff, DamageFallsLinearlyToTheRadius) {
    const FallOff& c = GetParam();
    auto* barrel = explosive("Barrel", {0, 0, 0}, 1.0f, kVestMask);
    auto* prop = soak(box("Crate", {c.distance, 0, 0}, {0.2f, 0.2f, 0.2f}, 0));
    // Gravity is off for bodies made by box(), so speed on the ball can only come from the blast.
    // That is what allows the exact zero check below.
    engine::GameObject* ball = box("Ball", {-c.distance, 0, 0}, {0.2f, 0.2f, 0.2f}, 0, 1.0f);
    frame();
    barrel->ApplyDamage(1.0f);
    seconds(0.22f);
    EXPECT_NEAR(taken(prop), c.damage, 0.05f);
    const float speed = glm::length(ball->getComponent<engine::Rigidbody>()->velocity());
    if (c.damage > 0.0f) {
        EXPECT_GT(speed, 0.1f);
    } else {
        EXPECT_FLOAT_EQ(speed, 0.0f);
    }
}

// At 0.7 units the damage is 200 x 0.9 = 180, and at nine tenths of the radius 200 x 0.1 = 20.
INSTANTIATE_TEST_SUITE_P(Distances, BlastFallOff,
                         ::testing::Values(FallOff{0.7f, 180.0f}, FallOff{3.5f, 100.0f},
                                           FallOff{0.9f * kRadius, 20.0f},
                                           // 0.8 points: less than one, so neither damage nor push.
                                           FallOff{0.996f * kRadius, 0.0f}));

TEST_F(ExplosiveTest, ABodyAtTheCentreTakesTheFullDamage) {
    // Only layer 29 is in the barrel's mask, and the bottle sits there at distance zero, so it
    // takes the whole 200: 1000 - 200 = 800. Its 1000 points keep it from going off itself.
    auto* barrel = explosive("Barrel", {0, 0, 0}, 1.0f, engine::LayerMask::of({29}));
    auto* bottle = explosive("Bottle", {0, 0, 0}, 1000.0f, engine::LayerMask::none(), 29);
    frame();
    barrel->ApplyDamage(1.0f);
    seconds(0.22f);
    EXPECT_FLOAT_EQ(bottle->hitPoints, 800.0f);
}

TEST_F(ExplosiveTest, AWallStopsDamageAndPush) {
    auto* barrel = explosive("Barrel", {0, 0, 0}, 1.0f, kVestMask);
    // The wall stands between the barrel and the hidden box. The open box is just as far away, 4
    // units, but on a clear line, which proves that the blast did reach that distance.
    box("Wall", {2, 0, 0}, {0.3f, 3, 3}, 0);
    engine::GameObject* hidden = box("Hidden", {4, 0, 0}, {0.4f, 0.4f, 0.4f}, 0, 1.0f);
    auto* prop = soak(hidden);
    auto* open = soak(box("Open", {0, 0, 4}, {0.4f, 0.4f, 0.4f}, 0));
    frame();
    barrel->ApplyDamage(1.0f);
    seconds(0.22f);
    EXPECT_FLOAT_EQ(taken(prop), 0.0f);
    EXPECT_FLOAT_EQ(glm::length(hidden->getComponent<engine::Rigidbody>()->velocity()), 0.0f);
    EXPECT_GT(taken(open), 0.0f);
}

TEST_F(ExplosiveTest, LayersOutsideTheMaskAreLeftAlone) {
    auto* barrel = explosive("Barrel", {0, 0, 0}, 1.0f, engine::LayerMask::of({11}));
    // At 3 units the crate would lose about 114 points if its layer 0 were in the mask.
    auto* prop = soak(box("Crate", {3, 0, 0}, {0.4f, 0.4f, 0.4f}, 0));
    engine::GameObject* player = box("FPS Player", {0, 0, 3}, {0.6f, 1.8f, 0.6f}, 11);
    auto* vitals = player->addComponent<kit::PlayerVitals>();
    frame();
    barrel->ApplyDamage(1.0f);
    seconds(0.22f);
    EXPECT_FLOAT_EQ(taken(prop), 0.0f);
    EXPECT_LT(vitals->hitPoints, 100.0f) << "the blast hurts the player on layer 11";
}

// Impulse = blastForce x mass, so light and heavy bodies at the same spot fly off equally fast.
TEST_F(ExplosiveTest, PushIsScaledByMass) {
    // Both boxes are 3 units from the barrel on opposite sides, so they get the same force and
    // only the masses, 1 and 8, differ. The velocities should point apart and agree in length
    // within 5 percent.
    auto* barrel = explosive("Barrel", {0, 0, 0}, 1.0f, kVestMask);
    engine::GameObject* light = box("Light", {3, 0, 0}, {0.3f, 0.3f, 0.3f}, 0, 1.0f);
    engine::GameObject* heavy = box("Heavy", {-3, 0, 0}, {0.3f, 0.3f, 0.3f}, 0, 8.0f);
    frame();
    barrel->ApplyDamage(1.0f);
    seconds(0.22f);
    const engine::Vec3 vl = light->getComponent<engine::Rigidbody>()->velocity();
    const engine::Vec3 vh = heavy->getComponent<engine::Rigidbody>()->velocity();
    EXPECT_GT(vl.x, 1.0f);
    EXPECT_LT(vh.x, -1.0f);
    EXPECT_NEAR(glm::length(vl), glm::length(vh), 0.05f * glm::length(vl));
}

TEST_F(ExplosiveTest, ChainReactionWaitsEachObjectsOwnDelay) {
    auto* first = explosive("First", {0, 0, 0}, 60.0f, kVestMask);
    // The first blast deals about 114 points at 3 units, more than the 60 the second barrel has.
    // The far crate is 9 units from the first barrel but 6 from the second, so only the second can
    // hurt it, by 200 x (1 - 6/7), about 28.6.
    auto* second = explosive("Second", {3, 0, 0}, 60.0f, engine::LayerMask::of({0}));
    second->damageDelay = 0.5f;
    auto* far = soak(box("Far", {9, 0, 0}, {0.4f, 0.4f, 0.4f}, 0));
    frame();
    first->ApplyDamage(60.0f);
    seconds(0.22f);
    EXPECT_TRUE(second->detonated);
    EXPECT_TRUE(meshShown(second));
    EXPECT_FLOAT_EQ(taken(far), 0.0f) << "9 units is out of the first blast";
    // The clock now stands at 0.62 s. The second barrel was set off between 0.16 and 0.22 s and
    // waits 0.5 s, so it blows between 0.66 and 0.72 s, before the check at 0.74 s.
    seconds(0.4f);
    EXPECT_TRUE(meshShown(second));
    seconds(0.12f);
    EXPECT_FALSE(meshShown(second));
    EXPECT_NEAR(taken(far), 200.0f * (1.0f - 6.0f / kRadius), 0.5f);
}

TEST_F(ExplosiveTest, GasBottlesOnTheChainLayerGoOffToo) {
    auto* barrel = explosive("Barrel", {0, 0, 0}, 60.0f, kVestMask);
    // Two units away the bottle takes about 143 points, well over its 50.
    auto* bottle = explosive("Bottle", {0, 0, 2}, 50.0f, kVestMask, 29);
    frame();
    barrel->ApplyDamage(60.0f);
    seconds(0.22f);
    EXPECT_TRUE(bottle->detonated);
}

TEST_F(ExplosiveTest, PeopleAndNpcsTakeTheBlast) {
    auto* bomb = explosive("Vest", {0, 0, 0}, 100.0f, kVestMask);
    engine::GameObject* person = world.createObject("Person");
    // The person's receiver sits on the parent while the collider is on the child box, so the
    // blast has to find its way from the body it hits up to the receiver.
    person->setLayer(30);
    person->transform().setPosition({3, 0, 0});
    auto* receiver = person->addComponent<game::TovanCharacterDamage>();
    receiver->hitPoints = 300.0f;
    auto* behaviour = person->addComponent<game::CharacterBehaviour>();
    // Behaviour and brain are switched off so that neither acts on its own during the test; the
    // blast still marks the behaviour as exploded.
    behaviour->setEnabled(false);
    engine::GameObject* body = box("Body", {3, 0, 0}, {0.5f, 1.7f, 0.5f}, 30);
    body->transform().setParent(&person->transform());
    engine::GameObject* zone = box("NpcZone", {0, 0, -3}, {0.5f, 1.7f, 0.5f}, 13);
    auto* health = zone->addComponent<kit::CharacterHealth>();
    health->hitPoints = 500.0f;
    // A body part of a combat NPC forwards the blast to the NPC's health on its brain.
    engine::GameObject* npc = world.createObject("Npc");
    auto* npcHealth = npc->addComponent<kit::CharacterHealth>();
    npcHealth->hitPoints = 500.0f;
    auto* brain = npc->addComponent<game::AI>();
    brain->setEnabled(false);
    brain->CharacterHealthComponent = npcHealth;
    engine::GameObject* part = box("NpcPart", {-3, 0, 0}, {0.5f, 1.7f, 0.5f}, 13);
    part->addComponent<game::LocationDamageModified>()->AIComponent = brain;
    frame();
    bomb->ApplyDamage(100.0f);
    seconds(0.22f);
    // Each target is 3 units away and loses about 114.3 points: 300 becomes 185.7 and 500 becomes
    // 385.7.
    EXPECT_NEAR(receiver->hitPoints, 300.0f - 200.0f * (1.0f - 3.0f / kRadius), 0.5f);
    EXPECT_TRUE(behaviour->isExploded);
    EXPECT_EQ(body->tag(), "Flesh");
    EXPECT_NEAR(health->hitPoints, 500.0f - 200.0f * (1.0f - 3.0f / kRadius), 0.5f);
    EXPECT_NEAR(npcHealth->hitPoints, 500.0f - 200.0f * (1.0f - 3.0f / kRadius), 0.5f);
}

// On the animal layer a blast finds a person's receiver only: the animals themselves are spared.
TEST_F(ExplosiveTest, OnTheAnimalLayerOnlyAPersonTakesTheBlast) {
    // Deer and man stand 3 units away on opposite sides of the bomb, both on layer 15, so only
    // their kind of receiver can explain a different result.
    auto* bomb = explosive("Vest", {0, 0, 0}, 100.0f, engine::LayerMask::of({15}));
    engine::GameObject* deer = box("Deer", {3, 0, 0}, {0.5f, 1.7f, 0.5f}, 15);
    auto* animal = deer->addComponent<game::TovanAnimalDamage>();
    engine::GameObject* man = box("Man", {-3, 0, 0}, {0.5f, 1.7f, 0.5f}, 15);
    auto* person = man->addComponent<game::TovanCharacterDamage>();
    person->hitPoints = 300.0f;
    frame();
    bomb->ApplyDamage(100.0f);
    seconds(0.22f);
    EXPECT_FLOAT_EQ(animal->hitPoints, 100.0f);
    EXPECT_NEAR(person->hitPoints, 300.0f - 200.0f * (1.0f - 3.0f / kRadius), 0.5f);
    EXPECT_NE(man->tag(), "Flesh") << "no one is credited with it";
}

// A carrier's death switches the vest on and damages it in the same frame, before its first frame.
TEST_F(ExplosiveTest, ABombSetOffAsItIsSwitchedOnStillBlows) {
    engine::GameObject* vestObj = prefab("prefabs/explosives/BombVest");
    ASSERT_NE(vestObj, nullptr);
    auto* vest = vestObj->getComponent<game::ExplosiveObject>();
    auto* prop = soak(box("Crate", {3.5f, 0, 0}, {0.4f, 0.4f, 0.4f}, 0));
    frame();
    // No frame runs between switching on and damaging, so the vest must cope before its first
    // update.
    vestObj->setActive(true);
    vest->ApplyDamage(100.0f);
    seconds(0.22f);
    EXPECT_NEAR(taken(prop), 100.0f, 0.5f);
    // The starting points must be recorded before the damage is taken off; recorded afterwards
    // they would be 0 here.
    EXPECT_FLOAT_EQ(vest->initialHitPoints, 100.0f);
    EXPECT_FALSE(meshShown(vest));
}

// The last five fields say how the object is marked, how often each event should be raised, and
// whether the mesh remains after the blast.
struct VehicleCase {
    const char* name;
    bool car;
    bool drone;
    int vehicles;
    int drones;
    bool meshStays;
};

std::ostream& operator<<(std::ostream& os, const VehicleCase& c) {
    return os << c.name;
}

class VehicleBlast : public ExplosiveWorld, public ::testing::WithParamInterface<VehicleCase> {};

TEST_P(VehicleBlast, CarsPauseAndDronesStayVisible) {
    const VehicleCase& c = GetParam();
    auto* path = world.createObject("Road")->addComponent<engine::SplinePath>();
    path->points = {{0, 0, 0}, {0, 0, 100}};
    path->curve = engine::PathCurve::Linear;
    path->rebuild();
    engine::GameObject* convoy = world.createObject("Convoy");
    auto* mover = convoy->addComponent<engine::SplineMover>();
    mover->path = path;
    mover->speed = 5.0f;
    auto* ex = explosive(c.name, {0, 0, 0}, 400.0f, kVestMask);
    // The vehicle hangs under the moving convoy, so pausing it means reaching the mover on a
    // parent, and stopping the wheel means reaching a child.
    ex->gameObject().transform().setParent(&convoy->transform(), false);
    ex->CarEnemy = c.car;
    ex->DroneEnemy = c.drone;
    engine::GameObject* wheel = world.createObject("Wheel_FL", &ex->gameObject().transform());
    auto* rotor = wheel->addComponent<game::Rotate>();
    rotor->speed = 90.0f;
    mover->startMove();
    // The convoy has to be moving before the hit, otherwise a pause could not be told from never
    // having started.
    frame(5);
    ex->ApplyDamage(400.0f);
    seconds(0.22f);
    EXPECT_EQ(vehicles, c.vehicles);
    EXPECT_EQ(drones, c.drones);
    EXPECT_EQ(meshShown(ex), c.meshStays);
    // Only a car halts its mover and its wheels; a drone or a plain barrel leaves both running.
    EXPECT_EQ(mover->isPaused(), c.car);
    EXPECT_EQ(rotor->stopped, c.car);
}

INSTANTIATE_TEST_SUITE_P(Kinds, VehicleBlast,
                         ::testing::Values(VehicleCase{"Jeep", true, false, 1, 0, true},
                                           VehicleCase{"Drone", false, true, 0, 1, true},
                                           VehicleCase{"Barrel", false, false, 0, 0, false}));

TEST_F(ExplosiveTest, AnUnpooledObjectIsDestroyedAfterItsSoundAndItsMarksAreParked) {
    auto* barrel = explosive("Barrel", {0, 0, 0}, 1.0f, kVestMask);
    // The object is destroyed during the test, so it is watched through a Ref, which turns false
    // at that point, while the raw barrel pointer would dangle.
    engine::Ref<engine::GameObject> obj(&barrel->gameObject());
    // The mark is a child of the barrel and would be destroyed with it unless it is moved to the
    // pool first.
    engine::GameObject* mark = world.createObject("Mark", &obj->transform());
    mark->addComponent<kit::DecalFader>()->parentObj = obj.get();
    engine::Ref<engine::GameObject> markRef(mark);
    // Something within reach is needed for the collider to be switched off; a blast that finds
    // nothing leaves it on.
    soak(box("Crate", {3, 0, 0}, {0.4f, 0.4f, 0.4f}, 0));
    frame();
    barrel->ApplyDamage(1.0f);
    seconds(0.22f);
    EXPECT_FALSE(obj->getComponent<engine::BoxCollider>()->enabled());
    seconds(0.4f);
    ASSERT_TRUE(obj) << "the blast sound is still playing";
    seconds(1.0f);
    EXPECT_FALSE(obj);
    ASSERT_TRUE(markRef);
    EXPECT_EQ(markRef->transform().parent(), &pool->transform());
    EXPECT_FALSE(markRef->activeSelf());
}

TEST_F(ExplosiveTest, APooledObjectIsResetAndHandedBack) {
    auto* barrel = explosive("Barrel", {0, 0, 0}, 60.0f, kVestMask);
    // A pool index marks the object as recycled, so it must end up inactive in slot 4 with its
    // flags, mesh and hit points restored, instead of destroyed.
    barrel->objectPoolIndex = 4;
    soak(box("Crate", {3, 0, 0}, {0.4f, 0.4f, 0.4f}, 0));
    engine::Ref<engine::GameObject> obj(&barrel->gameObject());
    frame();
    EXPECT_FLOAT_EQ(barrel->initialHitPoints, 60.0f);
    // The damage exceeds the 60 points, so the later check for 60 shows a real reset and not a
    // leftover value.
    barrel->ApplyDamage(80.0f);
    seconds(1.5f);
    ASSERT_TRUE(obj);
    EXPECT_FALSE(obj->activeSelf());
    EXPECT_EQ(pool->waiting(4), 1u);
    EXPECT_TRUE(obj->getComponent<engine::BoxCollider>()->enabled()) << "pooled objects keep their collider";
    EXPECT_FALSE(barrel->detonated);
    EXPECT_FALSE(barrel->audioPlayed);
    EXPECT_FLOAT_EQ(barrel->hitPoints, 60.0f);
    EXPECT_TRUE(meshShown(barrel));

    // The pool has to give back the very same object. Damage of 60 then sets it off only if the
    // points and the detonated flag were both reset.
    ASSERT_EQ(pool->takeObject(4), obj.get());
    barrel->ApplyDamage(60.0f);
    EXPECT_TRUE(barrel->detonated) << "a recycled barrel blows up again";
}

TEST_F(ExplosiveTest, ABlastWithNothingInRangeKeepsItsCollider) {
    // The mask holds only layer 13 and nothing stands on it, not even the barrel itself.
    auto* barrel = explosive("Barrel", {0, 0, 0}, 1.0f, engine::LayerMask::of({13}));
    engine::Ref<engine::GameObject> obj(&barrel->gameObject());
    frame();
    barrel->ApplyDamage(1.0f);
    seconds(0.22f);
    EXPECT_TRUE(obj->getComponent<engine::BoxCollider>()->enabled());
}

// Without a sound source nothing can keep the object waiting.
TEST_F(ExplosiveTest, AnObjectWithoutASoundIsStillRemoved) {
    auto* barrel = explosive("Barrel", {0, 0, 0}, 1.0f, kVestMask);
    engine::Ref<engine::GameObject> obj(&barrel->gameObject());
    // The source goes before the damage is applied, so the removal has no sound to wait for and
    // has to finish within 0.7 s.
    world.destroy(obj->getComponent<engine::AudioSource>());
    frame();
    barrel->ApplyDamage(1.0f);
    seconds(0.7f);
    EXPECT_FALSE(obj);
}

}  // namespace
}  // namespace explosives_test
