/*
 * Checks what a character's death does to the things tied to it: a carried bomb, a driven vehicle
 * or a laser sight. Damage goes into the receiver, whose death event is bound by name to the
 * behaviour, and the behaviour then picks the clip and acts on the linked object. The head shot
 * flag on the receiver decides the bomb's fate, so it has to be set before the damage lands. The
 * sniper's aim and the soldier's alert ranges are tested apart from that chain.
 */
#include "CharacterWorld.h"

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/world/actors/ActorClips.h"
#include "game/world/actors/TovanCharacterDamage.h"
#include "game/world/characters/NPCCharacterBehaviour.h"
#include "game/world/characters/StartFiring.h"
#include "game/world/explosives/ExplosiveObject.h"
#include "game/world/npc/AI.h"
#include "game/world/sniper/LaserScopeCSharp.h"
#include "game/world/vehicles/SimpleVehicle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace characters_test {
namespace {

using game::CharacterTypeEnum;
using Anim = game::CharacterAnimEnum;

// A character whose receiver's died hook is wired to its behaviour, killed by real damage.
class CharacterRolesTest : public CharacterWorld {
protected:
    // Also repoints the fixture's receiver and head collider, so shoot() hits the character made
    // last. A test with two characters must shoot the first before making the second.
    Character wiredCharacter(CharacterTypeEnum type = CharacterTypeEnum::ENEMY) {
        Character c = character(type);
        receiver = c.root->getComponent<game::TovanCharacterDamage>();
        // Without this binding the damage would kill the receiver, but the behaviour would not
        // hear of it.
        receiver->OnDie.addDynamic(c.root, "CharacterBehaviour", "TovanCharacterDamage_onDie");
        engine::GameObject* head = world.createObject("Head", &c.root->transform());
        head->setTag("Head");
        headCollider = head->addComponent<engine::SphereCollider>();
        return c;
    }
    void shoot(bool head) {
        // Called for its side effect: the receiver remembers the head hit, and the death handler
        // reads that when the damage below kills.
        if (head) receiver->isHeadshot(headCollider);
        receiver->ApplyDamage(1000, {}, {}, nullptr, true, false, nullptr, 0);
    }

    game::TovanCharacterDamage* receiver = nullptr;
    engine::Collider* headCollider = nullptr;
};

TEST_F(CharacterRolesTest, ABombCarrierKilledByAHeadShotKeepsItsBombAndABodyShotSetsItOff) {
    for (const bool head : {true, false}) {
        SCOPED_TRACE(head ? "head shot" : "body shot");
        Character c = wiredCharacter();
        c.behaviour->HeadshotKill = true;
        c.behaviour->_bombDeathAnimState = Anim::flying_back_death;
        engine::GameObject* bombObj = world.createObject("Bomb", &c.root->transform());
        // The bomb starts inactive, so finding it active afterwards proves that the death switched
        // it on. A body shot also detonates it and takes its hit points from 100 to 0.
        bombObj->setActive(false);
        auto* bomb = bombObj->addComponent<game::ExplosiveObject>();
        c.behaviour->explosiveObject = bomb;
        shoot(head);
        EXPECT_TRUE(c.behaviour->isDead);
        EXPECT_EQ(bombObj->activeSelf(), !head);
        EXPECT_EQ(bomb->detonated, !head);
        EXPECT_FLOAT_EQ(bomb->hitPoints, head ? 100.0f : 0.0f);
        const Anim last = head ? Anim::standing_death_forward_01 : Anim::flying_back_death;
        EXPECT_EQ(c.behaviour->_currentAnimstate, last);
        EXPECT_TRUE(c.anim->isPlaying(clip(last)));
        world.destroy(c.root);
        seconds(0.1f);
    }
}

TEST_F(CharacterRolesTest, OnlyABombCarrierWithABombExplodes) {
    Character unarmed = wiredCharacter();
    engine::GameObject* bombObj = world.createObject("Bomb");
    bombObj->setActive(false);
    unarmed.behaviour->explosiveObject = bombObj->addComponent<game::ExplosiveObject>();
    unarmed.behaviour->_bombDeathAnimState = Anim::flying_back_death;
    // Fired before the second character is made, while the receiver is still this one's. The bomb
    // and its clip are assigned, but without the flag the ordinary death clip plays.
    shoot(false);
    EXPECT_FALSE(bombObj->activeSelf()) << "HeadshotKill not set";
    EXPECT_EQ(unarmed.behaviour->_currentAnimstate, Anim::standing_death_forward_01);

    Character carrier = wiredCharacter();
    // The reverse case: flag and clip are set but no bomb is assigned, so the death falls back to
    // the ordinary clip too.
    carrier.behaviour->HeadshotKill = true;
    carrier.behaviour->_bombDeathAnimState = Anim::flying_back_death;
    shoot(false);
    EXPECT_EQ(carrier.behaviour->_currentAnimstate, Anim::standing_death_forward_01) << "no bomb assigned";
}

TEST_F(CharacterRolesTest, ADriversDeathStopsTheVehicleThatWasNeverHit) {
    engine::GameObject* car = world.createObject("Car");
    auto* carMover = car->addComponent<engine::SplineMover>();
    carMover->path = path;
    carMover->speed = 6.0f;
    engine::Animation* carAnim = clips(car, {"Idle", "Crash"});
    // The vehicle's own default clip is what the driver's death plays, so it is set to the one
    // checked below.
    carAnim->clip = "Crash";
    auto* vehicle = car->addComponent<game::SimpleVehicle>();
    vehicle->splineMoveObj = carMover;
    engine::GameObject* wheel = world.createObject("Wheel", &car->transform());
    vehicle->wheelsArray.emplace_back(&wheel->transform());

    Character driver = wiredCharacter();
    driver.root->transform().setParent(&car->transform());
    driver.behaviour->isOnVehicle = true;
    driver.behaviour->vehicleSM = carMover;
    driver.behaviour->vehicleAnim = carAnim;
    // The death handler reaches the car through these links, not through the parent transform: it
    // stops the follower, plays the clip and deactivates the vehicle script.
    driver.behaviour->vehicleTiresScript = vehicle;
    driver.behaviour->_deathAnimState = Anim::DrivingDeath;
    driver.behaviour->playAnimation(Anim::Driving);
    carMover->startMove();
    seconds(1.0f);
    ASSERT_TRUE(carMover->isMoving());
    // The damage goes to the driver's receiver alone, so whatever stops the car comes from the
    // death handler.
    shoot(true);
    EXPECT_FALSE(carMover->isMoving());
    EXPECT_TRUE(carAnim->isPlaying("Crash"));
    EXPECT_FALSE(vehicle->isActive);
    EXPECT_TRUE(driver.anim->isPlaying(clip(Anim::DrivingDeath)));
    // Taken just after the death and compared a second later, to show that neither the car nor its
    // wheel moves on after the stop.
    const engine::Vec3 where = car->transform().position();
    const engine::Quat wheelTurn = wheel->transform().localRotation();
    seconds(1.0f);
    EXPECT_EQ(car->transform().position(), where);
    EXPECT_EQ(wheel->transform().localRotation(), wheelTurn) << "the wheels stop turning";
}

// An enemy sniper: its laser sight on its own object, the starter on the character.
class SniperTest : public CharacterRolesTest {
protected:
    SniperTest() {
        cam = &world.createObject("PlayerCamera")->transform();
        cam->setPosition({0, 0, 40});
        // The laser is a root object, not a child of the sniper, so its removal has to come from
        // the death handler and not from a parent being destroyed.
        laserObj = world.createObject("Laser");
        laser = laserObj->addComponent<game::LaserScopeCSharp>();
        laser->mainCamTransform = cam;
        sniper = wiredCharacter();
        sniper.root->transform().setPosition({20, 0, 0});
        starter = sniper.root->addComponent<game::StartFiring>();
        starter->parent = &sniper.root->transform();
        starter->mainCamTransform = cam;
        starter->laserHandler = laser;
        sniper.behaviour->isLaserEnemy = true;
        sniper.behaviour->startFiringLaser = starter;
    }

    engine::Transform* cam = nullptr;
    engine::GameObject* laserObj = nullptr;
    game::LaserScopeCSharp* laser = nullptr;
    Character sniper;
    game::StartFiring* starter = nullptr;
};

TEST_F(SniperTest, ShootingStartsTheLaserAndDeathRemovesIt) {
    // A state other than Shoot must leave the laser off, even for a laser enemy.
    sniper.behaviour->playAnimation(Anim::Alert_02);
    EXPECT_FALSE(laser->isStarted);
    sniper.behaviour->playAnimation(Anim::Shoot);
    EXPECT_TRUE(laser->isStarted);
    EXPECT_TRUE(sniper.anim->isPlaying(clip(Anim::Shoot)));
    engine::Ref<engine::GameObject> laserRef(laserObj);
    shoot(false);
    // Gives a few ticks for the removal to take effect before the reference is read.
    seconds(0.1f);
    EXPECT_FALSE(laserRef) << "the laser's object is gone";
}

TEST_F(SniperTest, AnOrdinaryShooterStartsNoLaserAndItsDeathLeavesTheSightAlone) {
    // The starter and the laser stay linked, so the flag alone decides both whether shooting
    // starts the sight and whether death removes it.
    sniper.behaviour->isLaserEnemy = false;
    sniper.behaviour->playAnimation(Anim::Shoot);
    EXPECT_FALSE(laser->isStarted);
    engine::Ref<engine::GameObject> laserRef(laserObj);
    shoot(false);
    seconds(0.1f);
    EXPECT_TRUE(laserRef);
}

TEST_F(SniperTest, TheSniperKeepsFacingThePlayerCamera) {
    // The second position also tests the tilt. From {20, 0, 0} it lies 50 units away and 5 up, so
    // a sniper turning on the level alone would reach a dot product of about 0.995 and fail the
    // 0.999 limit.
    for (const engine::Vec3 where : {engine::Vec3{0, 0, 40}, engine::Vec3{-30, 5, 0}}) {
        cam->setPosition(where);
        seconds(0.04f);
        const engine::Vec3 toCam = glm::normalize(where - sniper.root->transform().position());
        EXPECT_GT(glm::dot(sniper.root->transform().forward(), toCam), 0.999f);
    }
    starter->mainCamTransform = nullptr;
    const engine::Quat held = sniper.root->transform().rotation();
    cam->setPosition({0, 0, -40});
    seconds(0.04f);
    EXPECT_EQ(sniper.root->transform().rotation(), held) << "without a camera it holds its aim";
}

TEST_F(CharacterRolesTest, NPCCharacterBehaviourWidensTheRangesOnItsFirstAlertOnly) {
    engine::GameObject* npcObj = world.createObject("Soldier");
    // Kept inactive until both components and the ranges are in place, so the lookup of the AI
    // finds it once the object is activated.
    npcObj->setActive(false);
    auto* ai = npcObj->addComponent<game::AI>();
    ai->setEnabled(false);
    auto* npc = npcObj->addComponent<game::NPCCharacterBehaviour>();
    npc->ShootRange = 60;
    npc->AttackRange = 90;
    npcObj->setActive(true);
    seconds(0.02f);
    ASSERT_EQ(npc->_npcAI.get(), ai);
    const float shoot = ai->shootRange;
    // Changed after activation but before the alert. The AI must still show its old range, and the
    // alert must then copy 70 rather than the earlier 60, which proves the value is read at that
    // moment.
    npc->ShootRange = 70;
    EXPECT_FLOAT_EQ(ai->shootRange, shoot) << "nothing before the alert";
    // Invoked by name through the base class, the way a bound event reaches it, so the derived
    // override has to answer.
    static_cast<game::CommonCharacterBehaviour*>(npc)->callMethod("onAlert");
    EXPECT_TRUE(npc->isAlerted);
    EXPECT_FLOAT_EQ(ai->shootRange, 70.0f);
    EXPECT_FLOAT_EQ(ai->attackRange, 90.0f);
    // Distinct new values would show a second copy, but an alerted soldier ignores further alerts
    // and keeps 70 and 90.
    npc->ShootRange = 5;
    npc->AttackRange = 6;
    npc->onAlert();
    EXPECT_FLOAT_EQ(ai->shootRange, 70.0f);
    EXPECT_FLOAT_EQ(ai->attackRange, 90.0f);
}

}  // namespace
}  // namespace characters_test
